// SPDX-License-Identifier: GPL-3.0-or-later
// The History panel's splices: applied in order they rebuild the list, and each is the smallest single
// splice, as a plain scan of both lists from either end finds it, whatever happened in between.
#include "ui/HistorySplice.h"

#include <gtest/gtest.h>

#include <random>

using namespace vantrel;

namespace {

// One splice of the shown list: at index start, drop remove entries and put in insert entries from
// the current history.
struct Splice {
    std::size_t start, remove, insert;
};

// The plain way: scan the common prefix and suffix of the shown and current ids.
Splice scannedSplice(const std::vector<std::uint64_t>& shown, const HistoryList& history) {
    // Both scans are bounded by the shorter list, so neither can index past the end of either
    // list.
    const auto entries = history.entries();
    const std::size_t common = std::min(shown.size(), entries.size());
    std::size_t prefix = 0;
    while (prefix < common && shown[prefix] == entries[prefix].id) ++prefix;
    std::size_t suffix = 0;
    // The suffix scan may only look at entries the prefix did not take, so the two never count one
    // entry twice. For example, shown ids [1,2,3] and current [1,3] give prefix 1 and a bound of
    // 2-1=1; the suffix then matches 3, which gives the splice {1, 1, 0}.
    while (suffix < common - prefix &&
           shown[shown.size() - 1 - suffix] == entries[entries.size() - 1 - suffix].id)
        ++suffix;
    // Whatever lies between the prefix and the suffix is replaced. When both lists are equal,
    // remove and insert are both 0.
    return {prefix, shown.size() - prefix - suffix, entries.size() - prefix - suffix};
}

}  // namespace

TEST(HistorySplice, RebuildsTheListWithTheSmallestSplices) {
    // A fixed seed makes every run and step repeatable, so a failure printed with its run and step
    // can be replayed.
    std::mt19937 random(20261216);
    for (int run = 0; run < 200; ++run) {
        HistoryList history;
        HistoryMirror mirror;
        std::vector<std::string> shown;
        std::vector<std::uint64_t> shownIds;
        // The selection as the page would know it, changed only by the historySelected key of an
        // update.
        std::optional<std::size_t> shownSelected;
        for (int step = 0; step < 60; ++step) {
            // A few changes between two looks, as between two updates to the page.
            for (int change = static_cast<int>(random() % 4); change > 0; --change) {
                // Cases 0 and 1 both log, so two changes in five add an entry and the list grows
                // on the whole.
                switch (random() % 5) {
                    case 0:
                    case 1:
                        history.log(std::to_string(step) + "*" + std::to_string(change) + " = 1");
                        break;
                    case 2:
                        // The index range reaches history.size(), one past the last entry.
                        history.select(random() % (history.size() + 1));
                        break;
                    case 3:
                        history.deleteSelected();
                        break;
                    case 4:
                        history.deleteLast();
                        break;
                }
            }
            // The expected splice comes from the ids the page showed after the previous step,
            // before the mirror sees this step's history.
            const Splice expected = scannedSplice(shownIds, history);
            nlohmann::ordered_json update = nlohmann::ordered_json::object();
            // The test takes a missing key in update to mean that part did not change.
            mirror.update(history, update);
            if (update.contains("historyEdit")) {
                const auto& edit = update["historyEdit"];
                ASSERT_EQ(edit["start"], expected.start);
                ASSERT_EQ(edit["remove"], expected.remove);
                ASSERT_EQ(edit["insert"].size(), expected.insert);
                // The edit is applied as the page applies it: erase remove entries at start, then
                // insert the new texts at that same index.
                const auto at = shown.begin() + edit["start"].get<std::ptrdiff_t>();
                shown.erase(at, at + edit["remove"].get<std::ptrdiff_t>());
                shown.insert(shown.begin() + edit["start"].get<std::ptrdiff_t>(), edit["insert"].begin(),
                             edit["insert"].end());
            } else {
                // With no edit sent, the shown and current ids must already agree.
                ASSERT_EQ(expected.remove + expected.insert, 0u);
            }
            // A null historySelected clears the selection; a number sets it.
            if (update.contains("historySelected"))
                shownSelected = update["historySelected"].is_null()
                                    ? std::nullopt
                                    : std::optional(update["historySelected"].get<std::size_t>());

            // The ids are rebuilt from the history for the next step's expected splice, and the
            // texts for the comparison with what was built from the edits.
            shownIds.clear();
            std::vector<std::string> current;
            for (const HistoryEntry& entry : history.entries()) {
                shownIds.push_back(entry.id);
                current.push_back(entry.shown);
            }
            ASSERT_EQ(shown, current) << "run " << run << ", step " << step;
            ASSERT_EQ(shownSelected, history.selectedIndex()) << "run " << run << ", step " << step;
        }
    }
}

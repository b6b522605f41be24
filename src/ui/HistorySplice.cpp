// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistorySplice.h"

#include <algorithm>

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json;

// The largest n in [0, limit] for which holds(n - 1) is true, when holds is true up to some point and
// false after it.
template <typename Predicate>
std::size_t lastTrue(std::size_t limit, Predicate holds) {
    std::size_t low = 0, high = limit;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (holds(middle - 1))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace

// The smallest single splice that turns the shown entries into the current ones: the longest common
// prefix and suffix stay. Entries are only added at the top and removed, and ids fall strictly from
// the newest entry, so the current entries are the ids newer than every shown one, followed by a
// subsequence of the shown ones. Along both lists the shown and current ids then agree up to the first
// removal and disagree after it, from either end, and binary searches find both ends: the cost of an
// update grows with what changed, not with the history's length.
void HistoryMirror::update(const HistoryList& history, Json& into) {
    if (revision_ == history.revision()) return;
    revision_ = history.revision();

    const auto entries = history.entries();
    const std::size_t shownCount = shownIds_.size();
    const auto shownAt = [this](std::size_t i) {
        return shownIds_[shownIds_.size() - 1 - i];
    };  // newest first
    std::size_t added = 0;
    while (added < entries.size() && (shownCount == 0 || entries[added].id > shownAt(0))) ++added;

    const std::size_t common = std::min(shownCount, entries.size());
    const std::size_t prefix =
        added > 0 ? 0 : lastTrue(common, [&](std::size_t i) { return shownAt(i) == entries[i].id; });
    const std::size_t suffix = lastTrue(
        std::min(common - prefix, entries.size() - added),
        [&](std::size_t i) { return shownAt(shownCount - 1 - i) == entries[entries.size() - 1 - i].id; });
    const std::size_t removed = shownCount - prefix - suffix;
    const std::size_t insertEnd = entries.size() - suffix;

    if (removed != 0 || insertEnd != prefix) {
        Json insert = Json::array();
        for (std::size_t i = prefix; i < insertEnd; ++i) insert.push_back(entries[i].shown);
        into["historyEdit"] = {{"start", prefix}, {"remove", removed}, {"insert", std::move(insert)}};
        // shownIds_ is oldest first: the splice lies at its end when it is near the top.
        const auto spliceEnd = shownIds_.end() - static_cast<std::ptrdiff_t>(prefix);
        const auto at = shownIds_.erase(spliceEnd - static_cast<std::ptrdiff_t>(removed), spliceEnd);
        std::vector<std::uint64_t> ids;
        for (std::size_t i = insertEnd; i-- > prefix;) ids.push_back(entries[i].id);
        shownIds_.insert(at, ids.begin(), ids.end());
    }
    if (history.selectedIndex() != shownSelected_ || into.contains("historyEdit")) {
        shownSelected_ = history.selectedIndex();
        into["historySelected"] = shownSelected_ ? Json(*shownSelected_) : Json(nullptr);
    }
}

}  // namespace vantrel

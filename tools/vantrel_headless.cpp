// SPDX-License-Identifier: GPL-3.0-or-later
// The interface model over standard input and output: one JSON event a line in, one JSON snapshot a
// line out (after start-up and after each event). For tests and scripting.
//
//   vantrel-headless             every line is the whole snapshot
//   vantrel-headless --changes   the first line is whole, each later one holds only what changed
//                                (see SnapshotChanges.h): long sessions stay linear in time and output
//   --state-dir DIR              "Keep History" stores in DIR, as the window keeps it in its state folder;
//                                without it nothing is stored
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/HistoryStore.h"

#include "ui/BuildSettings.h"
#include "ui/CalculatorModel.h"
#include "ui/EventJson.h"
#include "ui/Snapshot.h"
#include "ui/SnapshotChanges.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool changesOnly = false;
    std::optional<vantrel::HistoryStore> store;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--changes") {
            changesOnly = true;
        } else if (argument == "--state-dir" && i + 1 < argc) {
            store.emplace(argv[++i]);
        } else {
            std::cerr << "usage: vantrel-headless [--changes] [--state-dir DIR] < events.jsonl\n";
            return 2;
        }
    }

    vantrel::CalculatorModel model(vantrel::kRatesBaseAddress);
    std::vector<std::string> storeLines;
    if (store) {
        auto loaded = store->load();
        model.restoreKept(loaded.keepHistory, loaded.session);
        storeLines = std::move(loaded.console);
    }
    // The store's own console lines travel with the event's.
    const auto carryOut = [&](vantrel::Effects effects) {
        if (store && effects.store)
            storeLines = store->apply(effects.store->keepHistory, effects.store->session);
        effects.console.insert(effects.console.end(), storeLines.begin(), storeLines.end());
        storeLines.clear();
        return effects;
    };
    vantrel::SnapshotChanges changes;
    const auto print = [](const nlohmann::ordered_json& value) {
        std::cout << vantrel::jsonLine(value) << '\n';
        std::cout.flush();
    };
    const auto snapshot = [&](const vantrel::Effects& effects) {
        return changesOnly ? changes.next(model, effects) : vantrel::snapshotJson(model, effects);
    };

    print(snapshot(carryOut(model.start())));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto parsed = vantrel::parseEvent(line);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            print({{"error", *error}});
            continue;
        }
        print(snapshot(carryOut(model.handle(std::get<vantrel::Event>(parsed)))));
    }
    return 0;
}

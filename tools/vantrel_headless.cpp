// The interface model over standard input and output: one JSON event a line in, one JSON snapshot a
// line out (after start-up and after each event). For tests and scripting.
//
//   vantrel-headless             every line is the whole snapshot
//   vantrel-headless --changes   the first line is whole, each later one holds only what changed
//                                (see SnapshotChanges.h): long sessions stay linear in time and output
#include <iostream>
#include <string>
#include <string_view>

#include "ui/BuildSettings.h"
#include "ui/CalculatorModel.h"
#include "ui/EventJson.h"
#include "ui/Snapshot.h"
#include "ui/SnapshotChanges.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool changesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--changes") {
            changesOnly = true;
        } else {
            std::cerr << "usage: vantrel-headless [--changes] < events.jsonl\n";
            return 2;
        }
    }

    vantrel::CalculatorModel model(vantrel::kRatesBaseAddress);
    vantrel::SnapshotChanges changes;
    const auto print = [](const nlohmann::ordered_json& value) {
        std::cout << vantrel::jsonLine(value) << '\n';
        std::cout.flush();
    };
    const auto snapshot = [&](const vantrel::Effects& effects) {
        return changesOnly ? changes.next(model, effects) : vantrel::snapshotJson(model, effects);
    };

    print(snapshot(model.start()));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto parsed = vantrel::parseEvent(line);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            print({{"error", *error}});
            continue;
        }
        print(snapshot(model.handle(std::get<vantrel::Event>(parsed))));
    }
    return 0;
}

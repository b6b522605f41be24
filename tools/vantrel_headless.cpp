// SPDX-License-Identifier: GPL-3.0-or-later
// The interface model over standard input and output: one JSON event a line in, one JSON snapshot a
// line out (after start-up and after each event). For tests and scripting.
//
//   vantrel-headless             every line is the whole snapshot
//   vantrel-headless --changes   every line is the update the page receives (see SnapshotStream.h): the
//                                first holds everything, each later one what changed, so long sessions
//                                stay linear in time and output
//   --state-dir DIR              "Keep History" stores in DIR, as the window keeps it in its state folder;
//                                without it nothing is stored
//   --cache-dir DIR              the currency rates are kept in DIR, as the window keeps them in its
//                                cache folder; without it they last only for the run
//   --help                       lists these options
// The clock is the system's until an event {"now": "2026-12-16T09:30:00Z"} sets it.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "ui/EventJson.h"
#include "ui/InterfaceSession.h"
#include "ui/Snapshot.h"

namespace {

// What --help prints: every option the driver reads, one a line.
constexpr const char* kHelp =
    "usage: vantrel-headless [OPTION]... < events.jsonl\n"
    "  --changes         every line is the update the page receives, not the whole snapshot\n"
    "  --state-dir DIR   \"Keep History\" stores in DIR (and a run starts with what DIR kept)\n"
    "  --cache-dir DIR   the currency rates are kept in DIR (and a run starts with the ones kept there)\n"
    "  --help            print this and exit\n";

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool changesOnly = false;
    std::optional<std::string> stateDir;
    std::optional<std::string> cacheDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            std::cout << kHelp;
            return 0;
        }
        if (argument == "--changes") {
            changesOnly = true;
        } else if (argument == "--state-dir" && i + 1 < argc) {
            stateDir = argv[++i];
        } else if (argument == "--cache-dir" && i + 1 < argc) {
            cacheDir = argv[++i];
        } else {
            std::cerr << kHelp;
            return 2;
        }
    }

    vantrel::InterfaceSession session;
    if (stateDir) session.keepHistoryIn(*stateDir);
    if (cacheDir) session.keepRatesIn(*cacheDir);
    const auto print = [](const nlohmann::ordered_json& value) {
        std::cout << vantrel::jsonLine(value) << '\n';
        std::cout.flush();
    };
    const auto output = [&](const vantrel::Effects& effects) {
        return changesOnly ? session.pageUpdate(effects) : session.snapshot(effects);
    };

    print(output(session.start()));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto parsed = vantrel::parseEvent(line);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            print({{"error", *error}});
            continue;
        }
        print(output(session.handle(std::get<vantrel::Event>(parsed))));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vantrel {

namespace {

constexpr std::array<std::string_view, 8> kAnsweredOptions = {
    "--version",
    "--help",
    "-h",
    "-?",
    "--help-all",
    "--help-gapplication",
    "--help-gtk",
    // How D-Bus starts the program for a desktop that activates it by its name: it then waits for the
    // desktop's request to show its window.
    "--gapplication-service",
};

// GTK's own standard option, listed in the help: which X display to open.
constexpr std::string_view kDisplayOption = "--display";

}  // namespace

std::vector<std::string> recognisedArguments(int argc, const char* const* argv) {
    std::vector<std::string> kept;
    kept.emplace_back(argc > 0 && argv[0] != nullptr ? argv[0] : "vantrel-calc");
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string_view argument(argv[i]);
        if (argument == "--") break;  // what follows is never an option
        if (std::find(kAnsweredOptions.begin(), kAnsweredOptions.end(), argument) != kAnsweredOptions.end()) {
            kept.emplace_back(argument);
        } else if (argument.starts_with(kDisplayOption) && argument.size() > kDisplayOption.size() + 1 &&
                   argument[kDisplayOption.size()] == '=') {
            kept.emplace_back(argument);
        } else if (argument == kDisplayOption && i + 1 < argc && argv[i + 1] != nullptr) {
            kept.emplace_back(argument);
            kept.emplace_back(argv[++i]);
        }
    }
    return kept;
}

}  // namespace vantrel

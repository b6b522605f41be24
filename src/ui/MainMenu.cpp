// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include <array>

namespace vantrel {

namespace {

// The order here is the order of the first five menu items, and so the place mainMenuItemOf
// returns.
constexpr std::array kModes{Mode::Basic, Mode::Scientific, Mode::Programmer, Mode::Graphing, Mode::Convert};

}  // namespace

std::span<const Action> mainMenuItems() {
    // Built once on the first call and kept static, so the returned span stays valid after the
    // call.
    static const std::array<Action, kModes.size() + 2> items = [] {
        std::array<Action, kModes.size() + 2> all;
        for (std::size_t i = 0; i < kModes.size(); ++i) all[i] = Action{ActionName::SetMode, kModes[i]};
        all[kModes.size()] = Action{ActionName::ToggleHistory, {}};
        all[kModes.size() + 1] = Action{ActionName::ToggleKeepHistory, {}};
        return all;
    }();
    return items;
}

std::size_t mainMenuItemOf(Mode mode) {
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i] == mode) return i;
    // A mode missing from kModes falls back to the first item.
    return 0;
}

}  // namespace vantrel

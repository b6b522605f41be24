// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engines/modes/state.h"

namespace vantrel {

// The words a screen reader says when something changes that a sighted person sees change: the mode by
// its menu item's name, the History panel coming and going, an entry brought back.
std::string_view spokenModeName(Mode mode);
inline constexpr std::string_view kHistoryShownSpeech = "History shown";
inline constexpr std::string_view kHistoryHiddenSpeech = "History hidden";
std::string restoredSpeech(std::string_view shownEntry);

// Several things said for one event are said in the order they happened, as sentences of one message.
void addAnnouncement(std::optional<std::string>& announcement, std::string_view text);

}  // namespace vantrel

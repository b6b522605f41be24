// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcements.h"

namespace vantrel {

// Programmer mode is spoken as "Programming". Convert leaves the switch and falls through to the
// last return, so any value not matched above is also spoken "Convert".
std::string_view spokenModeName(Mode mode) {
    switch (mode) {
        case Mode::Basic:
            return "Basic";
        case Mode::Scientific:
            return "Scientific";
        case Mode::Programmer:
            return "Programming";
        case Mode::Graphing:
            return "Graphing";
        case Mode::Convert:
            break;
    }
    return "Convert";
}

std::string restoredSpeech(std::string_view shownEntry) {
    return "Restored " + std::string(shownEntry);
}

// Empty text adds nothing. A missing or empty message simply takes the text. Otherwise the text
// follows as a new sentence: "Programming" and then "History shown" give "Programming. History
// shown".
void addAnnouncement(std::optional<std::string>& announcement, std::string_view text) {
    if (text.empty()) return;
    if (!announcement || announcement->empty()) {
        announcement = std::string(text);
        return;
    }
    *announcement += ". ";
    *announcement += text;
}

}  // namespace vantrel

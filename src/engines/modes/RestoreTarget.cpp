// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/RestoreTarget.h"

namespace vantrel {

namespace {

// What the Basic keypad types: digits . + - * / % ( ). "**" is Scientific's power key, though both its
// characters are Basic's.
bool basicKeysOnly(std::string_view entry) {
    return entry.find_first_not_of("0123456789.+-*/%()") == std::string_view::npos &&
           entry.find("**") == std::string_view::npos;
}

}  // namespace

Mode restoreMode(const RestorePlan& plan, Mode current) {
    if (isConversionSide(plan.leftSide)) return Mode::Convert;
    if (current == Mode::Scientific || !basicKeysOnly(plan.leftSide)) return Mode::Scientific;
    return Mode::Basic;
}

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/RestoreTarget.h"

namespace vantrel {

namespace {

// The converter writes "amount CODE"; arithmetic entries hold no blanks (pastes drop them).
bool isConversionSide(std::string_view side) {
    const std::size_t space = side.rfind(' ');
    return space != std::string_view::npos && space > 0 && space + 1 < side.size();
}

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

std::optional<ConversionUnits> conversionUnits(std::string_view raw) {
    const std::size_t equals = raw.find(" = ");
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view left = raw.substr(0, equals);
    const std::string_view right = raw.substr(equals + 3);
    if (!isConversionSide(left) || !isConversionSide(right)) return std::nullopt;
    return ConversionUnits{std::string(left.substr(left.rfind(' ') + 1)),
                           std::string(right.substr(right.rfind(' ') + 1))};
}

}  // namespace vantrel

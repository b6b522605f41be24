// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// text without the white space at both ends, white space as the expression language skips it
// (whitespaceLength in TextScan.h: ASCII blanks and line breaks, no-break space, byte-order mark, the
// Unicode space separators, the line and paragraph separators).
std::string_view trimWhiteSpace(std::string_view text);

// Removes the last character: a whole UTF-8 sequence, or one byte where the text is not valid UTF-8.
// An empty text stays empty.
void eraseLastCharacter(std::string& text);

}  // namespace vantrel

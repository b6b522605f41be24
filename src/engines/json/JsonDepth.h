// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vantrel {

// The JSON reader recurses once per nesting level, so texts from outside are checked on their raw
// characters first. Brackets inside strings do not count.
bool jsonNestingExceeds(std::string_view text, int limit);

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace vantrel {

// The window icon drawn in code: a black calculator with a white display and a grid of white keys.
const std::array<std::uint8_t, 32 * 32 * 4>& defaultIconRgba();

}  // namespace vantrel

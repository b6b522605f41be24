// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantrel {

// Decodes one complete Brotli stream. A stream that is truncated, malformed, followed by stray bytes, or
// whose decoded length differs from expectedSize yields nothing: Brotli carries no checksum, so the
// recorded size is the only guard against a damaged byte that still decodes.
std::optional<std::string> decompressBrotli(std::span<const std::uint8_t> stream, std::size_t expectedSize);

}  // namespace vantrel

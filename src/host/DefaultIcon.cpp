// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/DefaultIcon.h"

namespace vantrel {

namespace {

constexpr int kSize = 32;

// Body from 3 to 28 with clipped corners; display band rows 6-11; four by three keys below it.
constexpr bool isBody(int x, int y) {
    if (x < 4 || x > 27 || y < 2 || y > 29) return false;
    const bool corner = (x == 4 || x == 27) && (y == 2 || y == 29);
    return !corner;
}

constexpr bool isWhite(int x, int y) {
    if (y >= 5 && y <= 10 && x >= 7 && x <= 24) return true;  // display
    if (y >= 13 && y <= 26 && x >= 7 && x <= 24) {
        const int cx = (x - 7) % 5;  // 4 columns of 3-pixel keys with 2-pixel gaps
        const int cy = (y - 13) % 5;
        return cx < 3 && cy < 3 && (x - 7) / 5 < 4 && (y - 13) / 5 < 3;
    }
    return false;
}

constexpr std::array<std::uint8_t, kSize * kSize * 4> drawIcon() {
    std::array<std::uint8_t, kSize * kSize * 4> pixels{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * kSize + x) * 4);
            if (!isBody(x, y)) continue;  // transparent
            const std::uint8_t level = isWhite(x, y) ? 0xff : 0x00;
            pixels[at] = level;
            pixels[at + 1] = level;
            pixels[at + 2] = level;
            pixels[at + 3] = 0xff;
        }
    }
    return pixels;
}

constexpr auto kIcon = drawIcon();

}  // namespace

const std::array<std::uint8_t, 32 * 32 * 4>& defaultIconRgba() {
    return kIcon;
}

}  // namespace vantrel

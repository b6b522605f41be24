// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

FittedWindow fitWindow(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {width, height, 1.0};
    if (width <= areaWidth && height <= areaHeight) return {width, height, 1.0};
    const double scale = std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    // Whole pixels, never beyond the work area, never below one.
    const int fittedWidth = std::clamp(static_cast<int>(std::floor(width * scale + 1e-9)), 1, areaWidth);
    const int fittedHeight = std::clamp(static_cast<int>(std::floor(height * scale + 1e-9)), 1, areaHeight);
    // The smaller of the two rounded ratios: the page laid out at window / zoom then still gets at least
    // its own size, and every key is drawn where the page put it.
    const double zoom = std::min(static_cast<double>(fittedWidth) / width, static_cast<double>(fittedHeight) / height);
    return {fittedWidth, fittedHeight, zoom};
}

}  // namespace vantrel

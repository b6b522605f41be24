// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace vantrel {

// A rectangle of the window in logical pixels.
struct RegionRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RegionRectangle&, const RegionRectangle&) = default;
};

// Marks the page's elements that take pointer input: what they and their drop shadows cover is the
// window's input shape, and clicks anywhere else in the transparent window reach what lies behind it.
inline constexpr std::string_view kInputRegionAttribute = "data-input-region";

// The script, run in the page, that measures the marked elements: a JSON text of
// [{"x", "y", "width", "height", "shadow": [offsetX, offsetY, blur, spread]}] in logical pixels.
std::string_view inputRegionScript();

// The rectangles that make up the input shape: each element's box and its shadow's box (offset, and grown
// by blur and spread), rounded outwards to whole pixels. Empty for a text that is not such a list or that
// lists no visible element: then the whole window keeps taking input. The page measures in its own
// pixels; on a page zoomed by `zoom` each of them covers that much of the window.
std::vector<RegionRectangle> inputRegionRectangles(std::string_view measuredJson, double zoom = 1.0);

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// A window size in logical pixels and the page zoom that makes the page's own logical size fill it.
struct FittedWindow {
    int width = 0;
    int height = 0;
    double zoom = 1.0;
    friend bool operator==(const FittedWindow&, const FittedWindow&) = default;
};

// The window for a page of width by height logical pixels on a monitor whose work area (the part panels
// leave free) is areaWidth by areaHeight: the page's own size where it fits, otherwise the largest size of
// the same proportions that does, with the page zoomed down to it. The zoom never lets the page's layout
// lose a pixel: the window divided by the zoom is at least the page's size in both directions. A work area
// that is unknown (zero or less in a direction) leaves the size as asked.
FittedWindow fitWindow(int width, int height, int areaWidth, int areaHeight);

}  // namespace vantrel

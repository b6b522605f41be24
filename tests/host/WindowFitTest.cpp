// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/WindowFit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/HostRequests.h"
#include "tests/TestNames.h"

namespace {

using vantrel::fitWindow;
using vantrel::FittedWindow;

struct FitCase {
    const char* what;
    int width, height, areaWidth, areaHeight;
    FittedWindow expected;
};

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, TakesTheLargestSizeThatFitsAtTheSameProportions) {
    const FitCase& c = GetParam();
    const FittedWindow fitted = fitWindow(c.width, c.height, c.areaWidth, c.areaHeight);
    EXPECT_EQ(fitted.width, c.expected.width);
    EXPECT_EQ(fitted.height, c.expected.height);
    EXPECT_NEAR(fitted.zoom, c.expected.zoom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    testing::Values(
        FitCase{"a size that fits is kept exactly", 300, 520, 1366, 728, {300, 520, 1.0}},
        FitCase{"a size as large as the work area is kept", 660, 760, 660, 760, {660, 760, 1.0}},
        // Graphing with History at display scale 2 on 1280 by 1024 with a 40-pixel panel: 640 by 492.
        FitCase{"too tall: the height sets the scale", 640, 760, 640, 492, {414, 492, 414.0 / 640}},
        FitCase{"too wide: the width sets the scale", 920, 560, 683, 1000, {683, 415, 415.0 / 560}},
        FitCase{"too large both ways", 920, 760, 460, 380, {460, 380, 0.5}},
        FitCase{"an unknown work area leaves the size as asked", 380, 760, 0, 0, {380, 760, 1.0}}),
    NAME_CASES_BY(c.what));

// The page is laid out in the window's size divided by the zoom: that must never be smaller than the page
// asked for, or its lowest and rightmost keys would fall outside the window.
TEST(WindowFit, ThePageNeverLosesAPixelOfItsLayout) {
    for (int width = 260; width <= vantrel::HostRequestRouter::kMaxLogicalWidth; width += 7) {
        for (int height = 480; height <= vantrel::HostRequestRouter::kMaxLogicalHeight; height += 11) {
            for (const int area : {300, 333, 491, 512, 640}) {
                const FittedWindow fitted = fitWindow(width, height, area, area - 20);
                ASSERT_LE(fitted.width, area);
                ASSERT_LE(fitted.height, area - 20);
                ASSERT_GE(fitted.width / fitted.zoom, width - 1e-6) << width << 'x' << height << " in " << area;
                ASSERT_GE(fitted.height / fitted.zoom, height - 1e-6) << width << 'x' << height << " in " << area;
                // The same proportions, to the pixel.
                ASSERT_LE(std::abs(fitted.width * height - fitted.height * width), std::max(width, height));
            }
        }
    }
}

}  // namespace

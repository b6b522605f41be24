// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/InputRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vantrel::RegionRectangle;
using Rectangles = std::vector<RegionRectangle>;

// One case for the input-region function: the JSON the page measured, the rectangles expected
// back, and the page zoom that scales every coordinate; what labels a failing case in the output.
struct RegionCase {
    const char* what;
    std::string measured;
    Rectangles expected;
    double zoom = 1.0;
};

class InputRegion : public testing::TestWithParam<RegionCase> {};

// Judging by the cases, each element gives its own box and then its shadow box, and any input that
// cannot be read gives an empty list.
TEST_P(InputRegion, CoversEachElementAndItsShadow) {
    EXPECT_EQ(vantrel::inputRegionRectangles(GetParam().measured, GetParam().zoom), GetParam().expected) << GetParam().what;
}

// Worked cases: shadow [2,3,4,1] on box 10,10,10,10 moves by 2,3 and grows by 4+1 on every side,
// giving 7,8,20,20; at zoom 0.5, y 11 becomes 5.5 and is floored to 5, and the bottom edge 16
// stays 16, so the height is 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRegion,
    testing::Values(
        RegionCase{"calculator with its hard shadow",
                   R"([{"x":0,"y":0,"width":264,"height":493,"shadow":[6,6,0,0]}])",
                   {{0, 0, 264, 493}, {6, 6, 264, 493}}},
        RegionCase{"calculator and History panel",
                   R"([{"x":0,"y":0,"width":264,"height":493,"shadow":[6,6,0,0]},)"
                   R"({"x":274,"y":0,"width":264,"height":493,"shadow":[6,6,0,0]}])",
                   {{0, 0, 264, 493}, {6, 6, 264, 493}, {274, 0, 264, 493}, {280, 6, 264, 493}}},
        RegionCase{"fractional boxes round outwards",
                   R"([{"x":0.5,"y":1.25,"width":10,"height":10,"shadow":[]}])",
                   {{0, 1, 11, 11}}},
        RegionCase{"blur and spread grow the shadow on every side",
                   R"([{"x":10,"y":10,"width":10,"height":10,"shadow":[2,3,4,1]}])",
                   {{10, 10, 10, 10}, {7, 8, 20, 20}}},
        RegionCase{
            "an element without a shadow", R"([{"x":5,"y":5,"width":10,"height":10}])", {{5, 5, 10, 10}}},
        RegionCase{
            "an empty box adds nothing", R"([{"x":5,"y":5,"width":0,"height":10,"shadow":[6,6,0,0]}])", {}},
        RegionCase{"nothing marked: the whole window keeps its input", "[]", {}},
        RegionCase{"not JSON", "{", {}}, RegionCase{"not a list", R"({"x":0})", {}},
        RegionCase{"a box without a size spoils the measurement", R"([{"x":0,"y":0,"width":10}])", {}},
        RegionCase{"numbers beyond any window", R"([{"x":1e300,"y":0,"width":10,"height":10}])", {}},
        RegionCase{"a shadow that is not numbers is left out",
                   R"([{"x":0,"y":0,"width":10,"height":10,"shadow":["6px",6]}])",
                   {{0, 0, 10, 10}}},
        RegionCase{"a page zoomed down covers that much less of the window, still rounded outwards",
                   R"([{"x":10,"y":11,"width":20,"height":21,"shadow":[6,6,0,0]}])",
                   {{5, 5, 10, 11}, {8, 8, 10, 11}}, 0.5}));

}  // namespace

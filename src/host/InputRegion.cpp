// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/InputRegion.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace vantrel {

namespace {

// In an isolated world: the page's own scripts cannot change what these calls return.
constexpr std::string_view kScript = R"JS(
JSON.stringify([...document.querySelectorAll('[data-input-region]')].map((element) => {
  const box = element.getBoundingClientRect();
  const shadow = (getComputedStyle(element).boxShadow.match(/-?[0-9.]+px/g) || []).slice(0, 4).map(parseFloat);
  return {x: box.left, y: box.top, width: box.width, height: box.height, shadow};
}).filter((box) => box.width > 0 && box.height > 0))
)JS";

// Turns the measuring script's JSON into the window's input rectangles. Each box's four numbers
// are checked, scaled by the page zoom and rounded outwards to whole pixels, and its drop shadow
// then adds a second rectangle. A malformed entry (not an object, or a coordinate that is missing
// or not finite) drops the whole list, which leaves the whole window taking input. An empty box or
// a bad shadow only skips that part. kLimit is 2^20 = 1048576, and numbers beyond it are refused.
constexpr double kLimit = 1 << 20;  // far beyond any window; keeps the int conversions defined

std::optional<double> finiteNumber(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > kLimit) return std::nullopt;
    return number;
}

// Floors the near edges and ceils the far ones, so the rectangle covers every partly covered
// pixel: (1.2, 3.7)–(5.1, 8.0) gives x 1, y 3, width 6 − 1 = 5, height 8 − 3 = 5. It yields
// nothing when the span rounds to zero or is inverted, as a negative spread can make it.
std::optional<RegionRectangle> outwards(double left, double top, double right, double bottom) {
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    const int width = static_cast<int>(std::ceil(right)) - x;
    const int height = static_cast<int>(std::ceil(bottom)) - y;
    if (width <= 0 || height <= 0) return std::nullopt;
    return RegionRectangle{x, y, width, height};
}

}  // namespace

std::string_view inputRegionScript() {
    return kScript;
}

std::vector<RegionRectangle> inputRegionRectangles(std::string_view measuredJson, double zoom) {
    // A zoom that is NaN, infinite, zero or negative is read as 1, so the measured pixels pass
    // unscaled.
    if (!std::isfinite(zoom) || zoom <= 0) zoom = 1.0;
    const auto scaledOutwards = [zoom](double left, double top, double right, double bottom) {
        return outwards(left * zoom, top * zoom, right * zoom, bottom * zoom);
    };
    const nlohmann::json boxes = nlohmann::json::parse(measuredJson, nullptr, false);
    std::vector<RegionRectangle> rectangles;
    if (boxes.is_discarded() || !boxes.is_array()) return rectangles;
    for (const auto& box : boxes) {
        if (!box.is_object()) return {};
        const auto x = finiteNumber(box.value("x", nlohmann::json()));
        const auto y = finiteNumber(box.value("y", nlohmann::json()));
        const auto width = finiteNumber(box.value("width", nlohmann::json()));
        const auto height = finiteNumber(box.value("height", nlohmann::json()));
        if (!x || !y || !width || !height) return {};
        const auto element = scaledOutwards(*x, *y, *x + *width, *y + *height);
        if (!element) continue;
        rectangles.push_back(*element);

        const nlohmann::json shadow = box.value("shadow", nlohmann::json::array());
        if (!shadow.is_array() || shadow.size() < 2) continue;
        double parts[4] = {0, 0, 0, 0};
        bool valid = true;
        for (std::size_t i = 0; i < shadow.size() && i < 4; ++i) {
            const auto part = finiteNumber(shadow[i]);
            valid = valid && part.has_value();
            if (part) parts[i] = *part;
        }
        if (!valid) continue;
        // A shadow reaches its blur plus its spread beyond the box on every side, after its
        // offset. Shadow [2, 3, 4, 1] on a 20 × 20 box at (10, 10) gives grow 5 and covers (7,
        // 8)–(37, 38). With only two lengths, blur and spread stay 0.
        const double grow = std::fabs(parts[2]) + parts[3];
        if (const auto cast = scaledOutwards(*x + parts[0] - grow, *y + parts[1] - grow,
                                       *x + *width + parts[0] + grow, *y + *height + parts[1] + grow))
            rectangles.push_back(*cast);
    }
    return rectangles;
}

}  // namespace vantrel

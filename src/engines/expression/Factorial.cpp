// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/Factorial.h"

#include <gmpxx.h>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantrel {

namespace {

constexpr int kLargestFinite = 170;

// Multiplying doubles rounds at every step and drifts from 23! on; the exact products read through
// from_chars are rounded once, correctly.
const std::array<double, kLargestFinite + 1>& exactFactorials() {
    static const auto table = [] {
        std::array<double, kLargestFinite + 1> values{};
        mpz_class product = 1;
        values[0] = 1;
        for (int n = 1; n <= kLargestFinite; ++n) {
            product *= n;
            const std::string digits = product.get_str();
            std::from_chars(digits.data(), digits.data() + digits.size(), values[n]);
        }
        return values;
    }();
    return table;
}

}  // namespace

double factorial(double x) {
    if (std::isnan(x)) return x;
    if (x != std::floor(x)) return std::tgamma(x + 1);
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();  // the poles of Γ, and -Infinity
    if (x > kLargestFinite) return std::numeric_limits<double>::infinity();
    return exactFactorials()[static_cast<int>(x)];
}

}  // namespace vantrel

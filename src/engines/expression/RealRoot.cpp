// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/RealRoot.h"

#include <cmath>
#include <limits>

namespace vantrel {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isWhole(double n) {
    return std::isfinite(n) && n == std::floor(n);
}

// x > 0 finite, n whole and at least 2. The library's power of 1/n misses exact roots by an ulp
// (64 ** (1/3) is 3.9999999999999996); one Newton step in extended precision rounds them right.
double positiveWholeRoot(double x, double n) {
    if (n == 2) return std::sqrt(x);
    const long double a = x;
    long double r = std::pow(a, 1.0L / n);
    const long double step = (std::pow(r, n) - a) / (n * std::pow(r, n - 1));
    if (std::isfinite(step)) r -= step;
    return static_cast<double>(r);
}

}  // namespace

double realRoot(double x, double n) {
    if (std::isnan(x) || std::isnan(n) || n == 0) return kNaN;
    if (!isWhole(n)) return std::pow(x, 1 / n);  // NaN for a negative x unless 1/n is whole
    if (x < 0) {
        if (std::fmod(n, 2) == 0) return kNaN;
        return -realRoot(-x, n);
    }
    if (n < 0) return 1 / realRoot(x, -n);
    if (n == 1 || x == 0 || std::isinf(x)) return x;
    return positiveWholeRoot(x, n);
}

}  // namespace vantrel

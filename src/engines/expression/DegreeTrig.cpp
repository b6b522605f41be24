// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/DegreeTrig.h"

#include <cmath>
#include <limits>

namespace vantrel {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRadiansPerDegree = 0.017453292519943295;  // π / 180
constexpr double kDegreesPerRadian = 57.29577951308232;     // 180 / π

// The correctly rounded values at 30 and 45 degrees; sin(π / 4) and cos(π / 6) are an ulp off.
const double kSin45 = std::sqrt(0.5);
const double kCos30 = std::sqrt(3.0) / 2;
const double kTan30 = 0.5 / kCos30;  // what tanDegrees(30) gives, so atanDegrees reads it back as 30
const double kTan60 = kCos30 / 0.5;

struct SinCos {
    double sin;
    double cos;
};

// An angle in [0, 45].
SinCos firstOctant(double degrees) {
    if (degrees == 0) return {0, 1};
    if (degrees == 30) return {0.5, kCos30};
    if (degrees == 45) return {kSin45, kSin45};
    const double radians = degrees * kRadiansPerDegree;
    return {std::sin(radians), std::cos(radians)};
}

// An angle in [0, 360): brought into the first octant by exact steps, then turned back.
SinCos withinTurn(double degrees) {
    int quadrant = static_cast<int>(degrees / 90);
    if (quadrant > 3) quadrant = 3;
    double rest = degrees - quadrant * 90.0;  // exact: both terms lie within a factor of two
    if (rest < 0) {                           // the quotient rounded up across a quadrant's edge
        --quadrant;
        rest += 90;
    }
    SinCos s = firstOctant(rest <= 45 ? rest : 90 - rest);
    if (rest > 45) s = {s.cos, s.sin};
    switch (quadrant) {
        case 1:
            return {s.cos, -s.sin};
        case 2:
            return {-s.sin, -s.cos};
        case 3:
            return {-s.cos, s.sin};
        default:
            return s;
    }
}

// The value for a non-negative angle, and whether the function is odd (changes sign with the angle).
template <typename Part>
double evaluate(double angle, bool odd, Part part) {
    if (!std::isfinite(angle)) return kNaN;
    if (angle == 0 && odd) return angle;
    const double value = part(withinTurn(std::fmod(std::fabs(angle), 360.0)));
    if (value == 0) return 0.0;
    return odd && angle < 0 ? -value : value;
}

struct KnownAngle {
    double value;
    double degrees;
};

}  // namespace

double sinDegrees(double angle) {
    return evaluate(angle, true, [](SinCos s) { return s.sin; });
}

double cosDegrees(double angle) {
    return evaluate(angle, false, [](SinCos s) { return s.cos; });
}

double tanDegrees(double angle) {
    return evaluate(angle, true, [](SinCos s) { return s.sin / (s.cos + 0.0); });
}

double asinDegrees(double value) {
    if (value == 0) return value;
    const double magnitude = std::fabs(value);
    const KnownAngle known[] = {{0.5, 30}, {kSin45, 45}, {kCos30, 60}, {1, 90}};
    double degrees = std::asin(magnitude) * kDegreesPerRadian;
    for (const auto& k : known)
        if (magnitude == k.value) degrees = k.degrees;
    return value < 0 ? -degrees : degrees;
}

double acosDegrees(double value) {
    const KnownAngle known[] = {{1, 0},      {kCos30, 30},   {kSin45, 45},   {0.5, 60}, {0, 90},
                                {-0.5, 120}, {-kSin45, 135}, {-kCos30, 150}, {-1, 180}};
    for (const auto& k : known)
        if (value == k.value) return k.degrees;
    return std::acos(value) * kDegreesPerRadian;
}

double atanDegrees(double value) {
    if (value == 0) return value;
    const double magnitude = std::fabs(value);
    const KnownAngle known[] = {
        {kTan30, 30}, {1, 45}, {kTan60, 60}, {std::numeric_limits<double>::infinity(), 90}};
    double degrees = std::atan(magnitude) * kDegreesPerRadian;
    for (const auto& k : known)
        if (magnitude == k.value) degrees = k.degrees;
    return value < 0 ? -degrees : degrees;
}

}  // namespace vantrel

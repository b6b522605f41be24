// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// Trigonometry in degrees: the expression language's sind, cosd, tand, asind, acosd and atand. Whole
// turns come off exactly (fmod is exact on degrees, unlike on radians), and the angles people check
// come out exact: sind(30) = 0.5, cosd(90) = 0, tand(45) = 1, asind(0.5) = 30, atand(1) = 45.
// A zero result is +0, except that a zero angle keeps its sign. An infinite or NaN angle gives NaN.
double sinDegrees(double angle);
double cosDegrees(double angle);
double tanDegrees(double angle);  // ±Infinity at 90 and 270

double asinDegrees(double value);  // in [-90, 90]; NaN outside [-1, 1]
double acosDegrees(double value);  // in [0, 180]; NaN outside [-1, 1]
double atanDegrees(double value);  // in [-90, 90]

}  // namespace vantrel

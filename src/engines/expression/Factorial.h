// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// x!: for whole numbers the product 1 × 2 × … × x rounded once to the nearest double (0! = 1, 170! is
// the largest finite one, larger ones are Infinity); Γ(x + 1) for other values; NaN for negative whole
// numbers, -Infinity and NaN.
double factorial(double x);

}  // namespace vantrel

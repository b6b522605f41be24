// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// The real n-th root of x, the expression language's "x ʸ√ n". An odd whole root of a negative number
// is negative (-27 ʸ√ 3 = -3); an even root of a negative number, a zero root and NaN give NaN.
// Exact roots come out exact (27 ʸ√ 3 = 3, 16 ʸ√ 4 = 2, 64 ʸ√ 3 = 4); a negative root is the
// reciprocal (8 ʸ√ -3 = 0.5); a root that is not whole is the power x ** (1 / n).
double realRoot(double x, double n);

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The six conversions between doubles and text. Every number the calculator shows, logs or feeds back
// into an expression goes through these, so their rounding is exact down to the last tie. They match
// JavaScript's String(x), toPrecision, toFixed, toExponential and parseFloat for every double.
namespace vantrel {

// The shortest text that reads back as x ("NaN", "Infinity", "1e+21", "0.000001", "1e-7").
std::string formatNumber(double x);

// x with p significant digits (p clamped to 1..100); exact ties round away from zero.
std::string formatPrecision(double x, int p);

// x in plain notation with d fraction digits (d clamped to 0..100); |x| >= 1e21 falls back to formatNumber.
std::string formatFixed(double x, int d);

// x in exponent form with d fraction digits (d clamped to 0..100).
std::string formatExponential(double x, int d);

// The decimal number (or "Infinity") at the start of text after white space; NaN when there is none.
double parseLeadingNumber(std::string_view text);

// Drops the insignificant zeros of a plain text with a point ("100.0000000" -> "100"); others unchanged.
std::string trimFractionZeros(std::string_view text);

}  // namespace vantrel

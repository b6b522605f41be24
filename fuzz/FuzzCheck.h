// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engines/text/NumberForms.h"

// Shared by the fuzz targets: a broken invariant prints what broke and aborts, which libFuzzer reports
// as a crash and saves the input.
namespace vantrel::fuzz {

inline std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The shortest text plus the exact bits, so a report names the double without any doubt.
inline std::string describe(double x) {
    char hex[17] = {};
    std::to_chars(hex, hex + 16, bitsOf(x), 16);
    return formatNumber(x) + " (bits 0x" + hex + ")";
}

[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void require(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

// Same double, with every NaN counted as the same value.
inline bool sameValue(double a, double b) {
    return (a != a && b != b) || bitsOf(a) == bitsOf(b);
}

}  // namespace vantrel::fuzz

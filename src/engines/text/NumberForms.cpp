// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/NumberForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

// A positive finite double as decimal digits d0 d1 d2 ... (d0 nonzero) with value d0.d1d2... x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Splits to_chars' scientific text "d.ddde+XX" into digits and exponent.
Decimal splitScientific(const char* first, const char* last) {
    Decimal result;
    const char* e = std::find(first, last, 'e');
    result.digits.reserve(static_cast<std::size_t>(e - first));
    for (const char* p = first; p != e; ++p)
        if (*p != '.') result.digits += *p;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, last, result.exponent);
    return result;
}

// Every digit of the exact binary value. x = f x 2^e has at most -lsb fraction digits, where lsb is the
// weight of its last mantissa bit, and about e x log10(2) integer digits; no double needs more than 767.
Decimal exactDigits(double x) {
    constexpr int kMostDigits = 780;
    int binaryExponent = 0;
    std::frexp(x, &binaryExponent);
    const int lsb = std::max(binaryExponent - 53, -1074);
    const int integerDigits = binaryExponent > 0 ? binaryExponent * 30103 / 100000 + 1 : 0;
    const int digits = std::min(kMostDigits, integerDigits + std::max(0, -lsb) + 2);
    char buffer[kMostDigits + 16];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits).ptr;
    return splitScientific(buffer, end);
}

// Adds one to a digit string in place; returns true when the carry runs out of the front ("99" -> "00").
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// x rounded to count significant digits; an exact tie rounds away from zero (up, for the positive x here).
Decimal roundSignificant(double x, int count) {
    Decimal exact = exactDigits(x);
    const auto n = static_cast<std::size_t>(count);
    const bool up = exact.digits.size() > n && exact.digits[n] >= '5';
    exact.digits.resize(n, '0');
    if (up && incrementDigits(exact.digits)) {
        exact.digits.front() = '1';
        ++exact.exponent;
    }
    return exact;
}

std::string exponentSuffix(int exponent) {
    std::string text = exponent < 0 ? "e-" : "e+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);  // an int, not a double
    return text;
}

// "d.ddd" + exponent suffix.
std::string exponentLayout(const std::string& digits, int exponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    return text + exponentSuffix(exponent);
}

int clampDigits(int value, int lowest) {
    return std::clamp(value, lowest, 100);
}

}  // namespace

std::string formatNumber(double x) {
    if (std::isnan(x)) return "NaN";
    if (x == 0) return "0";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";

    // The shortest digits straight from to_chars ("d.ddde+XX"), laid out with one allocation: the
    // graph writes 301 of these for every redraw.
    char scientific[32];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(x), std::chars_format::scientific).ptr;
    const char* mark = std::find(static_cast<const char*>(scientific), end, 'e');
    char digits[20];
    int k = 0;
    for (const char* p = scientific; p != mark; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    std::from_chars(mark[1] == '+' ? mark + 2 : mark + 1, end, exponent);
    const int n = exponent + 1;  // |x| is close to 0.digits x 10^n
    const auto count = [](int c) { return static_cast<std::size_t>(c); };

    std::string text;
    text.reserve(32);
    if (x < 0) text += '-';
    if (k <= n && n <= 21) {
        text.append(digits, count(k)).append(count(n - k), '0');
    } else if (0 < n && n <= 21) {
        text.append(digits, count(n)).append(1, '.').append(digits + n, count(k - n));
    } else if (-6 < n && n <= 0) {
        text.append("0.").append(count(-n), '0').append(digits, count(k));
    } else {
        text += digits[0];
        if (k > 1) text.append(1, '.').append(digits + 1, count(k - 1));
        text += exponentSuffix(n - 1);
    }
    return text;
}

std::string formatPrecision(double x, int p) {
    p = clampDigits(p, 1);
    if (std::isnan(x)) return "NaN";
    if (x < 0) return "-" + formatPrecision(-x, p);
    if (std::isinf(x)) return "Infinity";
    if (x == 0) return p == 1 ? "0" : "0." + std::string(static_cast<std::size_t>(p - 1), '0');

    const Decimal rounded = roundSignificant(x, p);
    const std::string& n = rounded.digits;
    const int e = rounded.exponent;
    if (e < -6 || e >= p) return exponentLayout(n, e);
    if (e == p - 1) return n;
    if (e >= 0)
        return n.substr(0, static_cast<std::size_t>(e + 1)) + "." + n.substr(static_cast<std::size_t>(e + 1));
    return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + n;
}

std::string formatExponential(double x, int d) {
    d = clampDigits(d, 0);
    if (std::isnan(x)) return "NaN";
    if (x < 0) return "-" + formatExponential(-x, d);
    if (std::isinf(x)) return "Infinity";
    if (x == 0) return exponentLayout(std::string(static_cast<std::size_t>(d + 1), '0'), 0);

    const Decimal rounded = roundSignificant(x, d + 1);
    return exponentLayout(rounded.digits, rounded.exponent);
}

std::string formatFixed(double x, int d) {
    d = clampDigits(d, 0);
    if (std::isnan(x)) return "NaN";
    if (std::fabs(x) >= 1e21) return formatNumber(x);  // also the infinities
    if (x < 0) return "-" + formatFixed(-x, d);

    // n is the integer nearest to x * 10^d, the larger one on a tie.
    std::string n = "0";
    if (x != 0) {
        const Decimal exact = exactDigits(x);
        const int keep = exact.exponent + 1 + d;  // digits of x * 10^d before its point
        if (keep == 0) {
            n = exact.digits[0] >= '5' ? "1" : "0";
        } else if (keep > 0) {
            const auto count = static_cast<std::size_t>(keep);
            const bool up = exact.digits.size() > count && exact.digits[count] >= '5';
            n = exact.digits.substr(0, count);
            n.resize(count, '0');
            if (up && incrementDigits(n)) n.insert(n.begin(), '1');
        }
    }
    if (d == 0) return n;
    const auto fraction = static_cast<std::size_t>(d);
    if (n.size() < fraction + 1) n.insert(0, fraction + 1 - n.size(), '0');
    n.insert(n.size() - fraction, 1, '.');
    return n;
}

double parseLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (const std::size_t ws = whitespaceLength(text, i)) i += ws;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const auto sign = [negative](double v) { return negative ? -v : v; };

    constexpr std::string_view kInfinity = "Infinity";
    if (text.substr(i, kInfinity.size()) == kInfinity) return sign(std::numeric_limits<double>::infinity());

    const std::size_t start = i;
    std::size_t mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::numeric_limits<double>::quiet_NaN();

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return sign(decimalValue(text.substr(start, i - start)));
}

std::string trimFractionZeros(std::string_view text) {
    // Exponent forms keep their mantissa's zeros; so do integers.
    if (text.find('.') == std::string_view::npos || text.find_first_of("eE") != std::string_view::npos)
        return std::string(text);
    const std::size_t last = text.find_last_not_of('0');
    std::string_view trimmed = text.substr(0, last + 1);
    if (!trimmed.empty() && trimmed.back() == '.') trimmed.remove_suffix(1);
    return std::string(trimmed);
}

}  // namespace vantrel

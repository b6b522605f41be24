// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number text forms. The first 8 bytes are a double's bits, the next one a digit
// count; every form of that double must keep its shape and the 17-digit forms must read back exactly.
// The remaining bytes are a text for parseLeadingNumber; when it is a bare decimal numeral, the result
// must equal std::from_chars's correctly rounded reading.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "engines/text/NumberForms.h"
#include "fuzz/FuzzCheck.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// digits [. digits] [e|E [+|-] digits], with at least one digit before the exponent.
bool isBareNumeral(std::string_view s) {
    std::size_t i = 0, mantissaDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i) ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == s.size();
}

bool allDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "[-]d[.ddd]e[+|-]n": exactly `fractionDigits` digits after the point, a leading digit other than 0
// unless the value is zero, and an exponent without leading zeros.
bool hasExponentShape(std::string_view s, int fractionDigits, bool zero) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    std::size_t e = s.find('e');
    if (e == std::string_view::npos || e == 0) return false;
    std::string_view mantissa = s.substr(0, e), exponent = s.substr(e + 1);
    bool leadOk = isDigit(mantissa[0]) && (zero || mantissa[0] != '0');
    bool mantissaOk = fractionDigits == 0 ? mantissa.size() == 1
                                          : mantissa.size() == std::size_t(fractionDigits) + 2 &&
                                                mantissa[1] == '.' && allDigits(mantissa.substr(2));
    bool exponentOk = exponent.size() >= 2 && (exponent[0] == '+' || exponent[0] == '-') &&
                      allDigits(exponent.substr(1)) && (exponent.size() == 2 || exponent[1] != '0');
    return leadOk && mantissaOk && exponentOk;
}

void checkForms(double x, int digits) {
    if (std::isnan(x)) {
        require(formatNumber(x) == "NaN" && formatFixed(x, digits) == "NaN" &&
                    formatPrecision(x, digits) == "NaN" && formatExponential(x, digits) == "NaN",
                "NaN is not written as NaN in every form");
        return;
    }
    if (std::isinf(x)) return;
    double expected = x == 0 ? 0.0 : x;
    require(sameValue(parseLeadingNumber(formatNumber(x)), expected),
            "formatNumber does not read back: " + describe(x));
    require(sameValue(parseLeadingNumber(formatPrecision(x, 17)), expected),
            "formatPrecision(x, 17) does not read back: " + describe(x));
    require(sameValue(parseLeadingNumber(formatExponential(x, 16)), expected),
            "formatExponential(x, 16) does not read back: " + describe(x));

    int fractionDigits = digits % 101;
    std::string exponential = formatExponential(x, fractionDigits);
    require(hasExponentShape(exponential, fractionDigits, x == 0),
            "formatExponential has the wrong shape: " + describe(x));

    std::string fixed = formatFixed(x, fractionDigits);
    if (std::fabs(x) < 1e21) {
        std::size_t point = fixed.find('.');
        require(fractionDigits == 0 ? point == std::string::npos
                                    : fixed.size() - point - 1 == std::size_t(fractionDigits),
                "formatFixed has the wrong count of fraction digits: " + describe(x));
    }

    int precision = digits % 100 + 1;
    std::string precise = formatPrecision(x, precision);
    require(sameValue(parseLeadingNumber(trimFractionZeros(precise)), parseLeadingNumber(precise)),
            "trimFractionZeros changed the value of a formatPrecision text: " + describe(x));
}

void checkParse(std::string_view text) {
    double parsed = parseLeadingNumber(text);
    if (!isBareNumeral(text)) return;
    double expected = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // Out of range leaves no value to compare; a shorter reading means from_chars disagrees on the form.
    if (error != std::errc{} || end != text.data() + text.size()) return;
    require(sameValue(parsed, expected),
            "parseLeadingNumber differs from from_chars on a numeral: " + std::string(text.substr(0, 200)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 9) {
        double x;
        std::memcpy(&x, data, sizeof x);
        checkForms(x, data[8]);
    }
    std::size_t textStart = size >= 9 ? 9 : 0;
    checkParse(std::string_view(reinterpret_cast<const char*>(data) + textStart, size - textStart));
    return 0;
}

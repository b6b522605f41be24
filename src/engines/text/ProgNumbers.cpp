// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/ProgNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantrel::prog {

std::size_t hexRunEnd(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && isHexChar(text[end])) ++end;
    return end;
}

std::optional<std::string_view> leadingDigits(std::string_view entry, int base) {
    const std::string_view run = entry.substr(0, hexRunEnd(entry, 0));
    if (run.empty()) return std::string_view("0");
    // A valid prefix is never taken: "19" in base 8 is not 1 but 0.
    if (!std::all_of(run.begin(), run.end(), [base](char c) { return isDigitOfBase(c, base); }))
        return std::nullopt;
    return run;
}

mpz_class readValue(std::string_view entry, int base) {
    const auto digits = leadingDigits(entry, base);
    if (!digits) return 0;
    // GMP reads letters of either case for bases up to 36; the digits were checked above.
    return mpz_class(std::string(*digits), base);
}

std::uint64_t digitsLow64(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * static_cast<std::uint64_t>(base) + static_cast<unsigned>(hexDigitValue(c));
    return value;
}

std::uint64_t readLow64(std::string_view entry, int base) {
    const auto digits = leadingDigits(entry, base);
    return digits ? digitsLow64(*digits, base) : 0;
}

std::string writeValue(const mpz_class& value, int base) {
    // sizeinbase may count one digit too many, and get_str adds a terminator.
    std::string text(mpz_sizeinbase(value.get_mpz_t(), base) + 2, '\0');
    // A negative base asks GMP for upper-case letters.
    mpz_get_str(text.data(), -base, value.get_mpz_t());
    text.resize(text.find('\0'));
    return text;
}

std::string writeValue(std::uint64_t value, int base) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, base).ptr;
    std::string text(buffer, end);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

double nearestDouble(const mpz_class& value) {
    constexpr std::size_t kMantissaBits = 53;
    const std::size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2);
    if (bits <= kMantissaBits) return value.get_d();  // exact

    // Keep the top 53 bits, then round on the dropped ones: up past the half, to even at the half.
    const std::size_t dropped = bits - kMantissaBits;
    mpz_class top;
    mpz_fdiv_q_2exp(top.get_mpz_t(), value.get_mpz_t(), dropped);
    const bool halfBit = mpz_tstbit(value.get_mpz_t(), dropped - 1) != 0;
    const bool belowHalf = mpz_scan1(value.get_mpz_t(), 0) < dropped - 1;
    if (halfBit && (belowHalf || mpz_odd_p(top.get_mpz_t()))) ++top;
    // Anything this far past 2^1024 is +Infinity either way; the cap keeps the exponent an int.
    const int exponent = static_cast<int>(std::min<std::size_t>(dropped, 4096));
    return std::ldexp(top.get_d(), exponent);
}

double nearestDoubleOfRational(const mpq_class& value) {
    const int sign = mpq_sgn(value.get_mpq_t());
    if (sign == 0) return 0;
    // A quotient of 55 or 56 bits, with one more bit below it that says whether anything was left
    // over, rounds to 53 bits exactly as the whole fraction would.
    mpz_class numerator = abs(value.get_num());
    mpz_class denominator = value.get_den();
    const long shift = 55 - (static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2)));
    if (shift > 0)
        numerator <<= static_cast<unsigned long>(shift);
    else
        denominator <<= static_cast<unsigned long>(-shift);
    mpz_class quotient, remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    quotient = quotient * 2 + (remainder == 0 ? 0 : 1);
    const double magnitude = std::ldexp(nearestDouble(quotient), static_cast<int>(-(shift + 1)));
    return sign < 0 ? -magnitude : magnitude;
}

}  // namespace vantrel::prog

/*
 * Evaluates a Programmer-mode entry to an unsigned 64-bit result. calculateEntry passes the entry
 * through operatorSignsToAscii, then rewriteRotations folds every "a ROL n" or "a ROR n" chain
 * into its rotated value, written in the base. When the entry is nothing but one such chain, that
 * value is returned as it is. Otherwise runsToDecimal rewrites digit runs of other bases as
 * decimal, rewriteNor turns "a NOR b" into "~(a | b)", ExpressionEvaluator computes a double, and
 * reduceToUint64 wraps it modulo 2^64. A failure gives no value and a sentence saying why.
 */
#include "engines/ProgCalculation.h"

#include <cmath>

#include "engines/EntryText.h"
#include "engines/ExpressionEvaluator.h"
#include "engines/NumberForms.h"
#include "engines/ProgNumbers.h"
#include "engines/TextScan.h"

namespace vantrel::prog {

namespace {

// Returns begin itself when text[begin] is not a decimal digit.
std::size_t decimalRunEnd(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t pos) {
    while (std::size_t n = whitespaceLength(text, pos)) pos += n;
    return pos;
}

bool isAllWhiteSpace(std::string_view text) {
    // True for empty text as well.
    return skipWhiteSpace(text, 0) == text.size();
}

// ASCII only: the words are ASCII, and the host's locale must not change what matches.
char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// White space, the word (either case), white space: the position after it, or npos.
std::size_t matchSpacedWord(std::string_view text, std::size_t pos, std::string_view word,
                            std::string_view* matched = nullptr) {
    const std::size_t wordStart = skipWhiteSpace(text, pos);
    // At least one white-space character must come before the word, so "5ROL2" is no match.
    if (wordStart == pos || text.size() - wordStart < word.size()) return std::string_view::npos;
    // Only the text is upper-cased, so the word must be passed in upper case; "rol" and "Rol" both
    // match "ROL".
    for (std::size_t i = 0; i < word.size(); ++i)
        if (asciiUpper(text[wordStart + i]) != word[i]) return std::string_view::npos;
    const std::size_t after = skipWhiteSpace(text, wordStart + word.size());
    // White space must also follow, so in "5 ROLL 2" the "L" after "ROL" stops the match.
    if (after == wordStart + word.size()) return std::string_view::npos;
    if (matched) *matched = word;
    return after;
}

// An operand of a rotation: a maximal run of digits of the base that does not touch a point, so that
// "1.5 ROL 2" is not quietly read as "1." followed by a rotation of 5.
std::optional<std::size_t> rotationOperandEnd(std::string_view text, std::size_t begin, int base) {
    // The whole hex run must be digits of the base: in base 8, "19" is no operand.
    const std::size_t end = hexRunEnd(text, begin);
    if (end == begin) return std::nullopt;
    for (std::size_t i = begin; i < end; ++i)
        if (!isDigitOfBase(text[i], base)) return std::nullopt;
    if (end < text.size() && text[end] == '.') return std::nullopt;
    return end;
}

}  // namespace

std::uint64_t rotateLeft(std::uint64_t value, std::uint64_t count) {
    // The n == 0 case is kept apart because shifting a 64-bit value by 64 is undefined. Example:
    // rotateLeft(0x8000000000000001, 1) is 0x3.
    const unsigned n = static_cast<unsigned>(count % 64);
    return n == 0 ? value : (value << n) | (value >> (64 - n));
}

std::uint64_t rotateRight(std::uint64_t value, std::uint64_t count) {
    // Rotating right by c is rotating left by 64 - c % 64, so ROR 1 is ROL 63; when c % 64 is 0
    // the count 64 reduces to 0 inside rotateLeft.
    return rotateLeft(value, 64 - count % 64);
}

RotationRewrite rewriteRotations(std::string_view text, int base) {
    RotationRewrite result;
    result.text.reserve(text.size());
    // chainStart and chainEnd keep the span of the last chain; they describe the whole entry only
    // when chains ends at 1.
    std::size_t chains = 0, chainStart = 0, chainEnd = 0;
    std::uint64_t chainValue = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isHexChar(text[i])) {
            result.text += text[i++];
            continue;
        }
        const std::size_t runEnd = hexRunEnd(text, i);
        // A run just after a point is the fraction of a number and never the left side of a
        // rotation.
        const bool leftOk = (i == 0 || text[i - 1] != '.');
        const auto leftEnd = leftOk ? rotationOperandEnd(text, i, base) : std::nullopt;
        std::uint64_t value = leftEnd ? digitsLow64(text.substr(i, *leftEnd - i), base) : 0;
        // Without a rotation, the whole run is copied and scanning goes on from its end.
        std::size_t pos = runEnd;
        bool rotated = false;
        // Chains fold left to right: "1 ROL 4 ROR 1" is rotateRight(rotateLeft(1, 4), 1), which is
        // 8.
        while (leftEnd) {
            std::string_view word;
            std::size_t next = matchSpacedWord(text, pos, "ROL", &word);
            if (next == std::string_view::npos) next = matchSpacedWord(text, pos, "ROR", &word);
            if (next == std::string_view::npos) break;
            const auto rightEnd = rotationOperandEnd(text, next, base);
            // A right side that is no operand ends the chain; the text from pos on is copied by
            // later rounds.
            if (!rightEnd) break;
            const std::uint64_t count = digitsLow64(text.substr(next, *rightEnd - next), base);
            value = word == "ROL" ? rotateLeft(value, count) : rotateRight(value, count);
            pos = *rightEnd;
            rotated = true;
        }
        if (rotated) {
            result.text += writeValue(value, base);
            if (chains++ == 0) chainStart = i;
            chainEnd = pos;
            chainValue = value;
        } else {
            result.text.append(text.substr(i, runEnd - i));
        }
        i = pos;
    }
    // The value is used directly only for a single chain with nothing but white space around it,
    // so it never passes through the evaluator's double; "1 ROL 4 + 1" still goes the long way.
    if (chains == 1 && isAllWhiteSpace(text.substr(0, chainStart)) && isAllWhiteSpace(text.substr(chainEnd)))
        result.wholeValue = chainValue;
    return result;
}

std::string runsToDecimal(std::string_view text, int base) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isHexChar(text[i])) {
            out += text[i++];
            continue;
        }
        const std::size_t end = hexRunEnd(text, i);
        std::size_t digitsEnd = i;
        while (digitsEnd < end && isDigitOfBase(text[digitsEnd], base)) ++digitsEnd;
        // A run that starts with no digit of the base (in base 8, "9") becomes "NaN", which the
        // evaluator reads as a constant, so the entry ends as a non-finite result.
        if (digitsEnd == i)
            out += "NaN";
        else
            out += formatNumber(nearestDouble(mpz_class(std::string(text.substr(i, digitsEnd - i)), base)));
        i = end;
    }
    return out;
}

// Only two plain decimal runs are joined: "5 NOR 3" becomes "~(5 | 3)". The runs are decimal by
// this point, since calculateEntry calls this after runsToDecimal.
std::string rewriteNor(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            out += text[i++];
            continue;
        }
        const std::size_t leftEnd = decimalRunEnd(text, i);
        const std::size_t right = matchSpacedWord(text, leftEnd, "NOR");
        // The right side has to begin with a digit straight after the white space; otherwise the
        // left run is copied unchanged.
        if (right != std::string_view::npos && right < text.size() && isDigit(text[right])) {
            const std::size_t rightEnd = decimalRunEnd(text, right);
            out += "~(";
            out += text.substr(i, leftEnd - i);
            out += " | ";
            out += text.substr(right, rightEnd - right);
            out += ')';
            i = rightEnd;
        } else {
            out += text.substr(i, leftEnd - i);
            i = leftEnd;
        }
    }
    return out;
}

std::optional<std::uint64_t> reduceToUint64(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // fmod is exact, so the remainder is the true integer modulo 2^64 (sign of the dividend).
    constexpr double kTwoTo64 = 18446744073709551616.0;
    const double rest = std::fmod(std::trunc(value), kTwoTo64);
    // rest lies in [0, 2^64), so the conversion fits.
    if (rest >= 0) return static_cast<std::uint64_t>(rest);
    // A negative rest wraps: -1 gives 0 - 1, that is 2^64 - 1.
    return std::uint64_t{0} - static_cast<std::uint64_t>(-rest);
}

CalcOutcome calculateEntry(std::string_view entry, int base) {
    RotationRewrite rotated = rewriteRotations(operatorSignsToAscii(entry), base);
    // A lone chain's result goes back with every bit it has and no message.
    if (rotated.wholeValue) return {rotated.wholeValue, {}};

    // Base-10 text already holds decimal runs, so only other bases are converted.
    std::string text = base == 10 ? std::move(rotated.text) : runsToDecimal(rotated.text, base);
    text = rewriteNor(text);
    const std::optional<double> result = ExpressionEvaluator::evaluate(text);
    if (!result) return {std::nullopt, "the entry is not a valid expression"};
    const auto value = reduceToUint64(*result);
    // Reached for NaN or an infinity, as "1/0" gives.
    if (!value) return {std::nullopt, "the result is " + formatNumber(*result) + ", not a finite number"};
    return {value, {}};
}

}  // namespace vantrel::prog

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/ProgCalculation.h"

#include "engines/text/EntryText.h"
#include "engines/expression/ProgEvaluation.h"
#include "engines/text/ProgNumbers.h"
#include "engines/text/TextScan.h"

namespace vantrel::prog {

namespace {

std::size_t decimalRunEnd(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t pos) {
    while (std::size_t n = whitespaceLength(text, pos)) pos += n;
    return pos;
}

// ASCII only: the words are ASCII, and the host's locale must not change what matches.
char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// White space, the word (either case), white space: the position after it, or npos.
std::size_t matchSpacedWord(std::string_view text, std::size_t pos, std::string_view word,
                            std::string_view* matched = nullptr) {
    const std::size_t wordStart = skipWhiteSpace(text, pos);
    if (wordStart == pos || text.size() - wordStart < word.size()) return std::string_view::npos;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (asciiUpper(text[wordStart + i]) != word[i]) return std::string_view::npos;
    const std::size_t after = skipWhiteSpace(text, wordStart + word.size());
    if (after == wordStart + word.size()) return std::string_view::npos;
    if (matched) *matched = word;
    return after;
}

// An operand of a rotation: a maximal run of digits of the base that does not touch a point, so that
// "1.5 ROL 2" is not quietly read as "1." followed by a rotation of 5.
std::optional<std::size_t> rotationOperandEnd(std::string_view text, std::size_t begin, int base) {
    const std::size_t end = hexRunEnd(text, begin);
    if (end == begin) return std::nullopt;
    for (std::size_t i = begin; i < end; ++i)
        if (!isDigitOfBase(text[i], base)) return std::nullopt;
    if (end < text.size() && text[end] == '.') return std::nullopt;
    return end;
}

// The signed view writes a negative result with a leading "-", which then reads as part of the number
// (as the readouts read it). When that number is the left operand of NOR or a rotation, which work on bit
// patterns and bind before the minus, it becomes the word's bit pattern written in the base.
std::string signedLeadingOperand(std::string entry, int base, WordFormat format) {
    if (!format.isSigned || entry.empty() || entry.front() != '-') return entry;
    const std::size_t runEnd = hexRunEnd(entry, 1);
    if (!rotationOperandEnd(entry, 1, base)) return entry;
    const bool wordFollows = matchSpacedWord(entry, runEnd, "NOR") != std::string_view::npos ||
                             matchSpacedWord(entry, runEnd, "ROL") != std::string_view::npos ||
                             matchSpacedWord(entry, runEnd, "ROR") != std::string_view::npos;
    if (!wordFollows) return entry;
    const std::uint64_t pattern = readWord(std::string_view(entry).substr(0, runEnd), base, format);
    return writeValue(pattern, base) + entry.substr(runEnd);
}

}  // namespace

std::string rewriteRotations(std::string_view text, int base, WordSize size) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isHexChar(text[i])) {
            result += text[i++];
            continue;
        }
        const std::size_t runEnd = hexRunEnd(text, i);
        const bool leftOk = (i == 0 || text[i - 1] != '.');
        // Most runs are no rotation's operand: a cheap look for the space first.
        const bool spaceFollows = runEnd < text.size() && whitespaceLength(text, runEnd) > 0;
        const auto leftEnd = leftOk && spaceFollows ? rotationOperandEnd(text, i, base) : std::nullopt;
        std::uint64_t value = leftEnd ? digitsLow64(text.substr(i, *leftEnd - i), base) : 0;
        std::size_t pos = runEnd;
        bool rotated = false;
        while (leftEnd) {
            std::string_view word;
            std::size_t next = matchSpacedWord(text, pos, "ROL", &word);
            if (next == std::string_view::npos) next = matchSpacedWord(text, pos, "ROR", &word);
            if (next == std::string_view::npos) break;
            const auto rightEnd = rotationOperandEnd(text, next, base);
            if (!rightEnd) break;
            const std::uint64_t count = digitsLow64(text.substr(next, *rightEnd - next), base);
            value = word == "ROL" ? rotateLeft(value, count, size) : rotateRight(value, count, size);
            pos = *rightEnd;
            rotated = true;
        }
        if (rotated)
            result += writeValue(value, base);
        else
            result.append(text.substr(i, runEnd - i));
        i = pos;
    }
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
        const std::string_view digits = text.substr(i, digitsEnd - i);
        if (digits.empty())
            out += "NaN";
        else if (digits.size() <= (base == 16 ? 16u : base == 2 ? 64u : 21u))  // below 2^64: no big number needed
            out += std::to_string(digitsLow64(digits, base));
        else
            out += mpz_class(std::string(text.substr(i, digitsEnd - i)), base).get_str(10);
        i = end;
    }
    return out;
}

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

std::uint64_t reduceToUint64(const mpq_class& value) {
    static_assert(sizeof(unsigned long) == 8, "mpz_get_ui must carry 64 bits");
    mpz_class integer;
    mpz_tdiv_q(integer.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    // Floor division by 2^64 leaves the non-negative remainder: the two's complement of a negative value.
    mpz_fdiv_r_2exp(integer.get_mpz_t(), integer.get_mpz_t(), 64);
    return mpz_get_ui(integer.get_mpz_t());
}

CalcOutcome calculateEntry(std::string_view entry, int base, WordFormat format) {
    std::string text =
        rewriteRotations(signedLeadingOperand(operatorSignsToAscii(entry), base, format), base, format.size);
    if (base != 10) text = runsToDecimal(text, base);
    // Every number is computed with as the display shows it alone, a value of the word; only the
    // unsigned 64-bit view keeps a wider number whole, as it keeps it through a change of base.
    const WordRules rules{bitCount(format.size), format.isSigned, format != WordFormat{}, format.isSigned};
    const ExactOutcome result = evaluateExact(rewriteNor(text), rules);
    if (!result.value) return {std::nullopt, result.error};
    return {reduceToWord(reduceToUint64(*result.value), format.size), {}};
}

}  // namespace vantrel::prog

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/PasteText.h"

#include <array>
#include <cstdio>

#include "engines/text/BaseDigits.h"
#include "engines/text/Glyphs.h"
#include "engines/text/ShownNames.h"
#include "engines/modes/PasteForms.h"
#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

// The byte length of the UTF-8 character at pos, or 0 where the bytes are no valid character.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length == 0 || pos + length > text.size() || (length == 2 && lead < 0xC2)) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
    return length;
}

// A character for a console line: printable ASCII as itself, anything else as its code point.
std::string describe(std::string_view character) {
    if (character.size() == 1 && character[0] > ' ' && character[0] < 0x7F)
        return "\"" + std::string(character) + "\"";
    unsigned long code = static_cast<unsigned char>(character[0]);
    if (character.size() > 1) {
        code &= 0x7Fu >> character.size();
        for (std::size_t i = 1; i < character.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04lX", code);
    return buffer;
}

std::string modeLabel(Mode mode, int base) {
    switch (mode) {
        case Mode::Scientific:
            return "Scientific mode";
        case Mode::Programmer:
            return "Programming mode in base " + std::to_string(base);
        case Mode::Graphing:
            return "Graphing mode";
        case Mode::Convert:
            return "Convert mode";
        case Mode::Basic:
            break;
    }
    return "Basic mode";
}

struct Spelling {
    std::string_view text;  // as pasted
    std::string_view key;   // the key value it stands for
};

// Tried in this order at each place, so longer spellings win.
constexpr Spelling kEveryMode[] = {
    {kTimesSign, "*"}, {kDivideSign, "/"}, {kMinusSign, "-"}, {"+", "+"}, {"-", "-"}, {"*", "*"},
    {"/", "/"},        {"%", "%"},         {"(", "("},        {")", ")"}, {".", "."},
};
constexpr Spelling kScientific[] = {
    {"Math.random()", "Math.random()"},
    // The calls the function keys write into the history (PasteForms.h turns the keys' names into these).
    {"Math.asinh(", "Math.asinh("},
    {"Math.acosh(", "Math.acosh("},
    {"Math.atanh(", "Math.atanh("},
    {"Math.sinh(", "Math.sinh("},
    {"Math.cosh(", "Math.cosh("},
    {"Math.tanh(", "Math.tanh("},
    {"Math.asin(", "Math.asin("},
    {"Math.acos(", "Math.acos("},
    {"Math.atan(", "Math.atan("},
    {"Math.sin(", "Math.sin("},
    {"Math.cos(", "Math.cos("},
    {"Math.tan(", "Math.tan("},
    {"asind(", "asind("},
    {"acosd(", "acosd("},
    {"atand(", "atand("},
    {"sind(", "sind("},
    {"cosd(", "cosd("},
    {"tand(", "tand("},
    {"Math.sqrt(", "Math.sqrt("},
    {"Math.cbrt(", "Math.cbrt("},
    {"Math.exp(", "Math.exp("},
    {"Math.log10(", "Math.log10("},
    {"Math.log(", "Math.log("},
    {"!", "!"},
    {"Math.PI", "Math.PI"},
    {"Math.E", "Math.E"},
    {kPiSign, "Math.PI"},
    {kRootSign, kRootSign},
    {"e", "Math.E"},
    {"E", "E"},
};
constexpr Spelling kProgrammer[] = {{"&", "&"}, {"|", "|"}, {"^", "^"}, {"<<", "<<"}, {">>", ">>"}};
constexpr Spelling kGraphing[] = {{"sin(", "sin("}, {"cos(", "cos("}, {"tan(", "tan("}, {"x", "x"}};

const ConstantName* shownConstant(std::string_view rest) {
    for (const ConstantName& constant : constantNames())
        if (rest.starts_with(constant.shown)) return &constant;
    return nullptr;
}

template <std::size_t N>
const Spelling* match(std::string_view rest, const Spelling (&spellings)[N]) {
    for (const auto& s : spellings)
        if (rest.starts_with(s.text)) return &s;
    return nullptr;
}

// The exponent of a number as the calculator writes results: after a digit or point, "e" or "E", an
// optional sign and a digit. Returns its length without the digit, or 0.
std::size_t exponentMark(std::string_view text, std::size_t pos, bool afterNumber) {
    if (!afterNumber || (text[pos] != 'e' && text[pos] != 'E')) return 0;
    std::size_t digitAt = pos + 1;
    if (digitAt < text.size() && (text[digitAt] == '+' || text[digitAt] == '-')) ++digitAt;
    return digitAt < text.size() && isDigit(text[digitAt]) ? digitAt - pos : 0;
}

PasteOutcome refused(std::string why) {
    return {{}, "Paste refused: " + std::move(why)};
}

}  // namespace

PasteOutcome readPaste(std::string_view pasted, Mode mode, int base, AngleUnit angleUnit) {
    std::string_view text = pasted;
    // Four bytes at most per character: a longer text cannot be short enough, and is not scanned.
    if (text.size() > kMaxPasteCharacters * 4) return refused("the text is longer than 10000 characters");
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        const std::size_t length = characterLength(text, pos);
        if (length == 0) return refused("the text is not valid UTF-8");
        pos += length;
    }
    if (characters > kMaxPasteCharacters) return refused("the text is longer than 10000 characters");
    const std::string typed = pasteAsTyped(text, mode, base, angleUnit);
    text = typed;

    PasteOutcome outcome;
    bool afterNumber = false;  // the last key was a digit or a point, so an exponent may follow
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t blank = whitespaceLength(text, pos)) {
            pos += blank;
            continue;
        }
        const std::string_view rest = text.substr(pos);
        const char c = text[pos];
        std::string_view key;
        std::size_t length = 0;
        if (mode == Mode::Programmer) {
            if (isDigitOfBase(c, base)) {
                key = digitText(hexDigitValue(c));
                length = 1;
            } else if (const Spelling* s = match(rest, kProgrammer)) {
                key = s->key;
                length = s->text.size();
            }
        } else if (isDigit(c)) {
            key = rest.substr(0, 1);
            length = 1;
        } else if (const std::size_t mark = exponentMark(text, pos, afterNumber)) {
            key = rest.substr(0, mark);  // "e", "e+", "E-": the keys "+"/"-" would read as operators alone
            length = mark;
        } else if (c == '^') {
            key = "**";
            length = 1;
        } else if (const Spelling* s = mode == Mode::Scientific ? match(rest, kScientific)
                                       : mode == Mode::Graphing ? match(rest, kGraphing)
                                                                : nullptr) {
            key = s->key;
            length = s->text.size();
        } else if (const ConstantName* constant = mode == Mode::Scientific ? shownConstant(rest) : nullptr) {
            key = constant->machine;  // "rand" as the Rand key shows it
            length = constant->shown.size();
        }
        if (length == 0) {
            if (const Spelling* s = match(rest, kEveryMode)) {
                key = s->key;
                length = s->text.size();
            }
        }
        if (length == 0) {
            const std::string character(rest.substr(0, characterLength(text, pos)));
            return refused(describe(character) + " cannot be entered in " + modeLabel(mode, base));
        }
        outcome.keys.emplace_back(key);
        afterNumber = isDigit(c) || key == ".";
        pos += length;
    }
    if (outcome.keys.empty()) return refused("there is nothing to paste");
    return outcome;
}

}  // namespace vantrel

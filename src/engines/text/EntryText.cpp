// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/EntryText.h"

#include "engines/text/ShownNames.h"

namespace vantrel {

namespace {

// Matches are taken left to right without overlap, and the result grows in a separate string, so a
// replacement is never scanned again. "50%+5%" becomes "50/100+5/100".
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result += to;
        start = at + from.size();
    }
    result.append(text, start);
    text = std::move(result);
}

// Draws "*" and "/" as their signs, in one pass.
std::string drawOperatorSigns(std::string_view text) {
    std::string drawn;
    // Each sign is two UTF-8 bytes replacing one, so a little headroom saves regrowing for short
    // entries.
    drawn.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '*')
            drawn += kTimesSign;
        else if (c == '/')
            drawn += kDivideSign;
        else
            drawn += c;
    }
    return drawn;
}

}  // namespace

std::string operatorSignsToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kTimesSign)) {
            ascii += '*';
            // Skips the sign's remaining bytes; the loop's ++i skips the last one.
            i += kTimesSign.size() - 1;
        } else if (rest.starts_with(kDivideSign)) {
            ascii += '/';
            i += kDivideSign.size() - 1;
        } else {
            ascii += text[i];
        }
    }
    return ascii;
}

std::string prepareEntry(std::string_view entry) {
    std::string prepared = operatorSignsToAscii(entry);
    // Signs are read back first, then percent is expanded: "50%÷2" gives "50/100/2".
    replaceAll(prepared, "%", "/100");
    return prepared;
}

// Only the main display's form; the History uses historyShownText.
std::string displayText(std::string_view input) {
    return shownForm(input);
}

// Does not rewrite names such as "^", unlike displayText.
std::string drawnOperatorSigns(std::string_view input) {
    return drawOperatorSigns(input);
}

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/text/TextEdits.h"

#include <cstddef>

#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this lead byte has; 0 for a byte that starts none.
std::size_t sequenceLength(char lead) {
    const auto b = static_cast<unsigned char>(lead);
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (std::size_t n = whitespaceLength(text, begin)) begin += n;
    std::size_t end = begin;  // just past the last byte that is not white space
    for (std::size_t pos = begin; pos < text.size();) {
        if (std::size_t n = whitespaceLength(text, pos)) {
            pos += n;
        } else {
            end = ++pos;
        }
    }
    return text.substr(begin, end - begin);
}

void eraseLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && isContinuationByte(text[start])) --start;
    if (sequenceLength(text[start]) == text.size() - start)
        text.erase(start);
    else
        text.pop_back();  // not a whole sequence: drop the stray byte alone
}

}  // namespace vantrel

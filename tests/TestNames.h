// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Readable names for parameterised test cases, so that test lists and ctest show what a case is about
// rather than the bytes of its parameter.
namespace vantrel::testing_names {

// The words of a case joined by "_", each reduced to the letters and digits GoogleTest allows in a
// name (common signs spelt out), then the case's index, which keeps two cases of the same words apart.
inline std::string caseName(std::initializer_list<std::string_view> words, std::size_t index) {
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (std::string_view word : words) {
        separate();
        for (char c : word) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
                name += c;
                continue;
            }
            constexpr std::pair<char, const char*> kSpelt[] = {{'+', "plus"},  {'-', "minus"}, {'*', "times"},
                                                               {'/', "slash"}, {'^', "pow"},   {'.', "dot"},
                                                               {'%', "pct"},   {'=', "eq"}};
            const char* spelt = nullptr;
            for (const auto& [sign, text] : kSpelt)
                if (sign == c) spelt = text;
            separate();
            if (spelt) {
                name += spelt;
                name += '_';
            }
        }
        if (name.size() > 48) name.resize(48);
    }
    separate();
    return name + std::to_string(index);
}

}  // namespace vantrel::testing_names

// A name generator for INSTANTIATE_TEST_SUITE_P from an expression over the case `c` that gives its
// words: NAME_CASES_BY(c.entry, c.from, c.to).
#define NAME_CASES_BY(...)                                                  \
    [](const auto& info) {                                                  \
        const auto& c = info.param;                                         \
        return vantrel::testing_names::caseName({__VA_ARGS__}, info.index); \
    }

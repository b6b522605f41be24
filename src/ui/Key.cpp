// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Key.h"

#include <utility>

namespace vantrel {

namespace {

// Every named key's name, as the page's KeyboardEvent.key spells it.
constexpr std::array<std::pair<NamedKey, std::string_view>, kNamedKeys.size()> kNames{{
    {NamedKey::Enter, "Enter"},
    {NamedKey::Escape, "Escape"},
    {NamedKey::Backspace, "Backspace"},
    {NamedKey::Tab, "Tab"},
    {NamedKey::Space, " "},
    {NamedKey::Down, "ArrowDown"},
    {NamedKey::Up, "ArrowUp"},
    {NamedKey::Home, "Home"},
    {NamedKey::End, "End"},
    {NamedKey::Left, "ArrowLeft"},
    {NamedKey::Right, "ArrowRight"},
    {NamedKey::PageUp, "PageUp"},
    {NamedKey::PageDown, "PageDown"},
    {NamedKey::F5, "F5"},
    {NamedKey::F6, "F6"},
    {NamedKey::F7, "F7"},
    {NamedKey::F8, "F8"},
}};

// keyName finds a name by indexing kNames with the enum's value. This check proves at compile time
// that row i holds enum value i.
constexpr bool namesFollowTheEnum() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].first != kNamedKeys[i] || static_cast<std::size_t>(kNamedKeys[i]) != i) return false;
    return true;
}
static_assert(namesFollowTheEnum(), "one name per NamedKey, in the enum's order");

// The code point of a text holding exactly one well-formed UTF-8 character.
std::optional<char32_t> soleCharacter(std::string_view text) {
    // An empty text holds no character.
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    // The lead byte sets the sequence length and gives its payload bits. Bytes 0x80 to 0xC1 are
    // refused as leads: these are continuation bytes or the overlong two-byte leads 0xC0 and 0xC1.
    // Leads from 0xF5 up are refused too, since they would start past 0x10FFFF.
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The text must be exactly one sequence long, so "ab" is refused here.
    if (text.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[i]);
        if ((continuation & 0xC0) != 0x80) return std::nullopt;
        // Example: "é" is the bytes C3 A9. The lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (continuation & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode's end are not characters.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length. For example, the overlong E0 80 80 decodes to 0, which is below
    // 0x800, so it is refused.
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return code;
}

// The inverse of soleCharacter. Example: U+20AC becomes 0xE2, then 0x80 | 0x02 = 0x82, then 0x80 |
// 0x2C = 0xAC.
std::string utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

}  // namespace

std::string keyName(Key key) {
    // A Key holds either a named key or a character, so when named() is empty, character() is set.
    if (const auto named = key.named()) return std::string(kNames[static_cast<std::size_t>(*named)].second);
    return utf8(*key.character());
}

std::variant<Key, std::string> readKey(std::string_view name) {
    // The named names are compared exactly and first, so " " reads as Space. "arrowdown" matches
    // no name and, being many characters, is refused.
    for (const auto& [named, text] : kNames)
        if (text == name) return Key(named);
    if (const auto character = soleCharacter(name)) return Key::typing(*character);
    return "Unknown key \"" + std::string(name) + "\"";
}

}  // namespace vantrel

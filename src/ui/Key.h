// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel {

// The keys the calculator reads that type no character. Space is one of them: it presses, chooses and
// selects, and the calculator never types it.
// Down, Up, Left and Right are the arrow keys; F5 to F8 choose Programming mode's base.
enum class NamedKey : std::uint8_t {
    Enter,
    Escape,
    Backspace,
    Tab,
    Space,
    Down,
    Up,
    Home,
    End,
    Left,
    Right,
    PageUp,
    PageDown,
    F5,
    F6,
    F7,
    F8
};

inline constexpr std::array kNamedKeys{
    NamedKey::Enter, NamedKey::Escape, NamedKey::Backspace, NamedKey::Tab,      NamedKey::Space, NamedKey::Down,
    NamedKey::Up,    NamedKey::Home,   NamedKey::End,       NamedKey::Left,     NamedKey::Right, NamedKey::PageUp,
    NamedKey::PageDown, NamedKey::F5,  NamedKey::F6,        NamedKey::F7,       NamedKey::F8};

// A key press as the calculator reads it: a named key, or the one character (a code point) it types.
class Key {
  public:
    constexpr Key(NamedKey named) : key_(named) {}
    // A typed character; a space is Space.
    static constexpr Key typing(char32_t character) {
        return character == U' ' ? Key(NamedKey::Space) : Key(character);
    }

    constexpr std::optional<NamedKey> named() const {
        if (const auto* named = std::get_if<NamedKey>(&key_)) return *named;
        return std::nullopt;
    }
    constexpr std::optional<char32_t> character() const {
        if (const auto* character = std::get_if<char32_t>(&key_)) return *character;
        return std::nullopt;
    }

    friend constexpr bool operator==(const Key&, const Key&) = default;

  private:
    constexpr explicit Key(char32_t character) : key_(character) {}
    std::variant<NamedKey, char32_t> key_;
};

// The page's name for a key (its KeyboardEvent.key): a named key's name, " " for Space, the character.
std::string keyName(Key key);

// Reads the page's name for a key: a named key's name, or one character. Anything else is refused with
// the reason, `Unknown key "Arrowdown"`.
std::variant<Key, std::string> readKey(std::string_view name);

}  // namespace vantrel

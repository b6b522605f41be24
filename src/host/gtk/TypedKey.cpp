// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/TypedKey.h"

namespace vantrel::gtk {

namespace {

// Keypad and ISO variants collapse to the same named key: KP_Enter and ISO_Enter read as Enter.
// ISO_Left_Tab, the keyval that Shift+Tab gives, also reads as plain Tab, since no modifier is
// passed on.
std::optional<NamedKey> namedKeyOf(guint keyval) {
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            return NamedKey::Enter;
        case GDK_KEY_Escape:
            return NamedKey::Escape;
        case GDK_KEY_BackSpace:
            return NamedKey::Backspace;
        case GDK_KEY_Tab:
        case GDK_KEY_KP_Tab:
        case GDK_KEY_ISO_Left_Tab:
            return NamedKey::Tab;
        case GDK_KEY_space:
        case GDK_KEY_KP_Space:
            return NamedKey::Space;
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            return NamedKey::Down;
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
            return NamedKey::Up;
        case GDK_KEY_Home:
        case GDK_KEY_KP_Home:
            return NamedKey::Home;
        case GDK_KEY_End:
        case GDK_KEY_KP_End:
            return NamedKey::End;
        case GDK_KEY_Left:
        case GDK_KEY_KP_Left:
            return NamedKey::Left;
        case GDK_KEY_Right:
        case GDK_KEY_KP_Right:
            return NamedKey::Right;
        case GDK_KEY_Page_Up:
        case GDK_KEY_KP_Page_Up:
            return NamedKey::PageUp;
        case GDK_KEY_Page_Down:
        case GDK_KEY_KP_Page_Down:
            return NamedKey::PageDown;
        // Only F5 to F8 are named. Other function keys have no Unicode character, so typedKey
        // returns nothing for them.
        case GDK_KEY_F5:
            return NamedKey::F5;
        case GDK_KEY_F6:
            return NamedKey::F6;
        case GDK_KEY_F7:
            return NamedKey::F7;
        case GDK_KEY_F8:
            return NamedKey::F8;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The shortcut check comes first, so Ctrl+Enter gives nothing even though Enter is named. Shift is
// not in the mask: Shift+a arrives as keyval A and types 'A'. Named keys are matched before
// Unicode because Space would otherwise pass isprint and come out as the typed character ' '.
std::optional<Key> typedKey(guint keyval, GdkModifierType state) {
    constexpr auto shortcut =
        GdkModifierType(GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_META_MASK);
    if ((state & shortcut) != 0) return std::nullopt;
    if (const auto named = namedKeyOf(keyval)) return Key(*named);
    const gunichar character = gdk_keyval_to_unicode(keyval);
    // gdk_keyval_to_unicode gives 0 for keys with no character. isprint also rejects control
    // characters such as those from Delete.
    if (character == 0 || !g_unichar_isprint(character)) return std::nullopt;
    return Key::typing(static_cast<char32_t>(character));
}

}  // namespace vantrel::gtk

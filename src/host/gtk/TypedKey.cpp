// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/TypedKey.h"

namespace vantrel::gtk {

std::optional<std::string> typedKeyName(guint keyval, GdkModifierType state) {
    constexpr auto shortcut =
        GdkModifierType(GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_META_MASK);
    if ((state & shortcut) != 0) return std::nullopt;
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            return "Enter";
        case GDK_KEY_Escape:
            return "Escape";
        case GDK_KEY_BackSpace:
            return "Backspace";
        default:
            break;
    }
    const gunichar character = gdk_keyval_to_unicode(keyval);
    if (character == 0 || !g_unichar_isprint(character)) return std::nullopt;
    char text[8] = {};
    const gint length = g_unichar_to_utf8(character, text);
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace vantrel::gtk

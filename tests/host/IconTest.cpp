// SPDX-License-Identifier: GPL-3.0-or-later
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <string>

#include "host/DefaultIcon.h"

namespace {

// The compiled-in window icon (used when no icon theme holds the installed one) must be the very picture
// the installed icons are drawn from, or the window and the desktop's menu would show different icons.
TEST(Icon, TheCompiledInWindowIconIsTheInstalledIconAt32Pixels) {
    GError* error = nullptr;
    GdkPixbuf* installed =
        gdk_pixbuf_new_from_file(VANTREL_ICON_FOLDER "/32x32/apps/org.vantrel.Calc.png", &error);
    ASSERT_NE(installed, nullptr) << (error != nullptr ? error->message : "");
    ASSERT_EQ(gdk_pixbuf_get_width(installed), 32);
    ASSERT_EQ(gdk_pixbuf_get_height(installed), 32);
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(installed));
    const auto& compiled = vantrel::defaultIconRgba();
    const guchar* pixels = gdk_pixbuf_read_pixels(installed);
    const int stride = gdk_pixbuf_get_rowstride(installed);
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const guchar* png = pixels + y * stride + x * 4;
            const std::uint8_t* own = compiled.data() + (y * 32 + x) * 4;
            // A fully transparent pixel has no colour worth comparing.
            const bool same = png[3] == own[3] &&
                              (own[3] == 0 || (png[0] == own[0] && png[1] == own[1] && png[2] == own[2]));
            if (!same) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    g_object_unref(installed);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/EmbeddedDocuments.h"
#include "host/PermissionSet.h"

namespace vantrel {

struct SemanticVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned patch = 0;
    friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// "MAJOR.MINOR.PATCH": three decimal numbers without signs or leading zeros; nothing otherwise.
std::optional<SemanticVersion> parseSemanticVersion(std::string_view text);

struct WindowSettings {
    std::string label = "main";
    std::string entryDocument = "/";  // request path of the first document the window loads
    std::string title;
    double width = 800.0;  // logical pixels at creation
    double height = 600.0;
    bool decorations = true;
    bool transparent = false;
    bool shadow = true;
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool createAtStart = true;
    bool visible = true;
    bool focus = true;
    bool zoomHotkeys = false;
    bool developerTools = false;
};

struct SecuritySettings {
    // Sent with every served document; empty sends none.
    std::string contentSecurityPolicy;
    bool fileAccessScheme = false;  // the page may not read local files through the host
    bool isolation = false;
};

// A 32 by 32 picture, 8-bit red, green, blue and alpha per pixel, row by row.
struct IconImage {
    static constexpr int kSize = 32;
    std::span<const std::uint8_t, kSize * kSize * 4> rgba;
};

struct AppDescription {
    std::string productName;
    SemanticVersion version;
    std::string versionText;
    std::string identifier;
    std::string author;
    std::string packageDescription;
    std::vector<WindowSettings> windows;
    SecuritySettings security;
    bool globalInterfaceScripts = true;
    IconImage defaultIcon;
    std::vector<std::string> bundleIcons;  // names used by packaging only; never read at run time
    const DocumentTable* documents = nullptr;
    PermissionSet permissions;

    const WindowSettings* window(std::string_view label) const;
};

// The compiled-in description of the application. Reads only constants; throws std::runtime_error if
// one of them does not parse.
AppDescription buildAppDescription();

}  // namespace vantrel

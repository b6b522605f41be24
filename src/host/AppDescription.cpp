// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/AppDescription.h"

#include <charconv>
#include <stdexcept>

#include "host/DefaultIcon.h"

namespace vantrel {

namespace {

// Parsed by buildAppDescription on every call, which throws if this text is not three plain
// decimal numbers such as "1.0.0".
constexpr std::string_view kVersion = "1.0.0";
// Shared by the main window's settings and the permission set, so the permissions name the same
// window the settings create.
constexpr std::string_view kMainWindowLabel = "main";

// Everything an ordinary page may need from itself and nothing from elsewhere; no frames at all, so no
// foreign page can sit inside ours and post requests under our address.
constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
    "connect-src 'self'; frame-src 'none'; child-src 'none'; object-src 'none'; base-uri 'none'; "
    "form-action 'none'";

// Empty parts and leading zeros are refused before from_chars ("0" passes, "01" fails). from_chars
// refuses a sign and a value beyond unsigned, and the end check refuses trailing characters.
std::optional<unsigned> parseVersionNumber(std::string_view part) {
    if (part.empty() || (part.size() > 1 && part.front() == '0')) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

// A 280 by 480 borderless window with a transparent background and no shadow; every field not set
// here keeps its WindowSettings default.
WindowSettings mainWindowSettings() {
    WindowSettings w;
    w.label = std::string(kMainWindowLabel);
    w.entryDocument = "/";
    w.title = "Vantrel Calc";
    w.width = 280.0;
    w.height = 480.0;
    w.decorations = false;
    w.transparent = true;
    w.shadow = false;
    return w;
}

}  // namespace

std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) {
    const std::size_t firstDot = text.find('.');
    if (firstDot == std::string_view::npos) return std::nullopt;
    const std::size_t secondDot = text.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos) return std::nullopt;
    const auto major = parseVersionNumber(text.substr(0, firstDot));
    const auto minor = parseVersionNumber(text.substr(firstDot + 1, secondDot - firstDot - 1));
    const auto patch = parseVersionNumber(text.substr(secondDot + 1));
    if (!major || !minor || !patch) return std::nullopt;
    return SemanticVersion{*major, *minor, *patch};
}

// Exact, case-sensitive label match. The pointer refers into windows and is valid only while that
// vector stays unchanged.
const WindowSettings* AppDescription::window(std::string_view label) const {
    for (const auto& w : windows) {
        if (w.label == label) return &w;
    }
    return nullptr;
}

AppDescription buildAppDescription() {
    const auto version = parseSemanticVersion(kVersion);
    // The throw comes before anything is built, so no partial description is returned.
    if (!version) throw std::runtime_error("invalid version text");

    // Designated initialisers must follow the declaration order of AppDescription. documents
    // points at the static embedded table, not a copy.
    AppDescription app{
        .productName = "Vantrel Calc",
        .version = *version,
        .versionText = std::string(kVersion),
        .identifier = "org.vantrel.Calc",
        .author = "Vantrel",
        .packageDescription = "A small desktop calculator",
        .windows = {mainWindowSettings()},
        .security = {.contentSecurityPolicy = std::string(kContentSecurityPolicy)},
        .globalInterfaceScripts = true,
        .defaultIcon = {defaultIconRgba()},
        .bundleIcons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                        "icons/icon.ico"},
        .documents = &embeddedDocuments(),
        .permissions = buildPermissionSet(kMainWindowLabel),
    };
    return app;
}

}  // namespace vantrel

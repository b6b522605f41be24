// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/AppDescription.h"
#include "host/HostPageScript.h"
#include "host/Startup.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include "tests/TestNames.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

using vantrel::AppDescription;
using vantrel::SemanticVersion;

TEST(AppDescription, DescribesTheOneFramelessTransparentMainWindow) {
    const AppDescription app = vantrel::buildAppDescription();
    EXPECT_EQ(app.productName, "Vantrel Calc");
    EXPECT_EQ(app.versionText, "1.0.0");
    EXPECT_EQ(app.version, (SemanticVersion{1, 0, 0}));
    EXPECT_EQ(app.identifier, "org.vantrel.Calc");  // the desktop entry, D-Bus name and icon name
    EXPECT_TRUE(app.globalInterfaceScripts);
    // Compares addresses, so the description must point at the one table that embeddedDocuments()
    // returns rather than at a table of its own.
    EXPECT_EQ(app.documents, &vantrel::embeddedDocuments());
    EXPECT_EQ(app.bundleIcons.size(), 5u);

    ASSERT_EQ(app.windows.size(), 1u);
    // window() looks a window up by its label, and the check for "other" at the end shows that an
    // unknown label gives nullptr.
    const vantrel::WindowSettings* main = app.window("main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->title, "Vantrel Calc");
    EXPECT_EQ(main->entryDocument, "/");
    EXPECT_EQ(main->width, 280.0);
    EXPECT_EQ(main->height, 480.0);
    // The native frame and shadow are off and the window is transparent; WindowSize's sizes leave
    // room for a shadow and margin drawn inside the window.
    EXPECT_FALSE(main->decorations);
    EXPECT_TRUE(main->transparent);
    EXPECT_FALSE(main->shadow);
    EXPECT_TRUE(main->resizable);
    EXPECT_TRUE(main->maximizable && main->minimizable && main->closable);
    EXPECT_TRUE(main->createAtStart && main->visible && main->focus);
    EXPECT_FALSE(main->zoomHotkeys || main->developerTools);
    EXPECT_EQ(app.window("other"), nullptr);

    EXPECT_FALSE(app.security.fileAccessScheme);
    // Only the directive that forbids frames is looked for, so the policy's other directives can
    // change without touching this test.
    EXPECT_NE(app.security.contentSecurityPolicy.find("frame-src 'none'"), std::string::npos);
}

// The names go into a set, so the order of the grants and any repeats in them don't matter; the
// set must then equal exactly these six, and every grant must name the "main" window alone.
TEST(AppDescription, GrantsExactlyTheSixPageOperationsToTheMainWindow) {
    const AppDescription app = vantrel::buildAppDescription();
    std::set<std::string> granted;
    for (const auto& grant : app.permissions.grants) {
        granted.insert(std::string(vantrel::hostOperationName(grant.operation)));
        EXPECT_EQ(grant.windowLabels, std::vector<std::string>{"main"});
    }
    EXPECT_EQ(granted, (std::set<std::string>{"closeWindow", "minimizeWindow", "setLogicalSize",
                                              "startWindowDrag", "toggleWindowMaximize", "event"}));
}

// 4096 bytes is 32 × 32 pixels of four RGBA bytes each.
TEST(AppDescription, DefaultIconIsA32By32PictureWithTransparentCorners) {
    const AppDescription app = vantrel::buildAppDescription();
    const auto& rgba = app.defaultIcon.rgba;
    ASSERT_EQ(rgba.size(), 4096u);
    // Alpha is the fourth byte of a pixel. For example, (16, 16) gives (16 × 32 + 16) × 4 + 3 =
    // 2115.
    const auto alphaAt = [&](int x, int y) { return rgba[static_cast<std::size_t>((y * 32 + x) * 4 + 3)]; };
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(31, 31), 0);
    EXPECT_EQ(alphaAt(16, 16), 255);
}

struct VersionCase {
    const char* text;
    // std::nullopt means that the text must be rejected.
    std::optional<SemanticVersion> expected;
};

class ParseSemanticVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ParseSemanticVersion, AcceptsOnlyThreePlainNumbers) {
    EXPECT_EQ(vantrel::parseSemanticVersion(GetParam().text), GetParam().expected) << GetParam().text;
}

// The rejected texts cover a missing or extra part, a leading zero, a sign, an empty part, a
// suffix, surrounding space and 4294967296 (2^32, one past what an unsigned 32-bit number holds).
// Case names come from caseName. "1.0.0" at index 0 becomes "1", then "_dot_" for the dot, and so
// on to "1_dot_0_dot_0", and then "_0" for the index. The empty text at index 10 gives just "10".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSemanticVersion,
    testing::Values(VersionCase{"1.0.0", SemanticVersion{1, 0, 0}},
                    VersionCase{"10.20.30", SemanticVersion{10, 20, 30}},
                    VersionCase{"0.0.0", SemanticVersion{0, 0, 0}}, VersionCase{"1.0", std::nullopt},
                    VersionCase{"1.0.0.0", std::nullopt}, VersionCase{"01.0.0", std::nullopt},
                    VersionCase{"1.-1.0", std::nullopt}, VersionCase{"1..0", std::nullopt},
                    VersionCase{"a.b.c", std::nullopt}, VersionCase{"1.0.0-beta", std::nullopt},
                    VersionCase{"", std::nullopt}, VersionCase{" 1.0.0", std::nullopt},
                    VersionCase{"4294967296.0.0", std::nullopt}),
    NAME_CASES_BY(c.text));

// The label holds a double quote and a closing script tag. The script must keep the label inside
// its string literal, with the quote escaped.
TEST(HostPageScript, TheWindowLabelCannotBreakOutOfItsStringLiteral) {
    const std::string script = vantrel::hostPageScript(R"(ma"in</script>)");
    EXPECT_NE(script.find(R"(windowLabel: "ma\"in</script>")"), std::string::npos);
    EXPECT_EQ(script.find('@'), std::string::npos);  // every placeholder filled in
    EXPECT_NE(script.find("messageHandlers.vantrelHost"), std::string::npos);
    EXPECT_NE(script.find("data-drag-region"), std::string::npos);
}

// runApplication takes a builder, a shell and an error stream. The builder must run on a thread of
// its own and the shell on the calling thread. pthread_getattr_np reads the running thread's real
// attributes. The test checks "at least" kStartupStackSize because the size in force may be larger
// than the one asked for.
TEST(Startup, BuildsTheDescriptionOnItsOwnThreadWithAnEightMebibyteStack) {
    const pthread_t caller = pthread_self();
    std::size_t stackSize = 0;
    bool onOtherThread = false;
    std::string shellSawProduct;
    std::ostringstream errors;
    const int status = vantrel::runApplication(
        [&] {
            onOtherThread = !pthread_equal(pthread_self(), caller);
            pthread_attr_t attributes;
            pthread_getattr_np(pthread_self(), &attributes);
            pthread_attr_getstacksize(&attributes, &stackSize);
            pthread_attr_destroy(&attributes);
            return vantrel::buildAppDescription();
        },
        [&](const AppDescription& app) -> std::optional<std::string> {
            EXPECT_TRUE(pthread_equal(pthread_self(), caller));  // the shell owns the calling thread
            shellSawProduct = app.productName;
            return std::nullopt;
        },
        errors);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(onOtherThread);
    EXPECT_GE(stackSize, vantrel::kStartupStackSize);
    EXPECT_EQ(shellSawProduct, "Vantrel Calc");
    EXPECT_EQ(errors.str(), "");
}

// The builder throws, so the shell must never run. The fixed line that is written does not include
// the exception's own text ("forced").
TEST(Startup, AFailedDescriptionEndsWithStatus101AndOneLineWithoutAShell) {
    bool shellRan = false;
    std::ostringstream errors;
    const int status = vantrel::runApplication([]() -> AppDescription { throw std::runtime_error("forced"); },
                                               [&](const AppDescription&) -> std::optional<std::string> {
                                                   shellRan = true;
                                                   return std::nullopt;
                                               },
                                               errors);
    EXPECT_EQ(status, 101);
    EXPECT_FALSE(shellRan);
    EXPECT_EQ(errors.str(), "error: the generated application context failed during creation\n");
}

// A shell that returns text has failed. The status is 101, and the text follows a fixed prefix on
// one line; std::nullopt, as in the first Startup test, means success.
TEST(Startup, AShellFailureEndsWithStatus101AndItsText) {
    std::ostringstream errors;
    const int status = vantrel::runApplication(
        &vantrel::buildAppDescription,
        [](const AppDescription&) -> std::optional<std::string> { return "cannot open a display"; }, errors);
    EXPECT_EQ(status, 101);
    EXPECT_EQ(errors.str(), "error while running application: cannot open a display\n");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns a literal argument list into argc and argv. The vector lives for the whole call, so data()
// stays valid while recognisedArguments reads it.
std::vector<std::string> kept(std::vector<const char*> argv) {
    return vantrel::recognisedArguments(static_cast<int>(argv.size()), argv.data());
}

using Arguments = std::vector<std::string>;

TEST(CommandLine, KeepsOnlyTheVersionAndTheStandardHelp) {
    EXPECT_EQ(kept({"vantrel-calc"}), Arguments{"vantrel-calc"});
    EXPECT_EQ(kept({"/usr/bin/vantrel-calc", "--version"}),
              (Arguments{"/usr/bin/vantrel-calc", "--version"}));
    EXPECT_EQ(kept({"vantrel-calc", "--help"}), (Arguments{"vantrel-calc", "--help"}));
    EXPECT_EQ(kept({"vantrel-calc", "-h", "-?", "--help-all", "--help-gapplication", "--help-gtk"}),
              (Arguments{"vantrel-calc", "-h", "-?", "--help-all", "--help-gapplication", "--help-gtk"}));
}

TEST(CommandLine, KeepsTheSwitchDBusActivationStartsWith) {
    EXPECT_EQ(kept({"/usr/bin/vantrel-calc", "--gapplication-service"}),
              (Arguments{"/usr/bin/vantrel-calc", "--gapplication-service"}));
}

TEST(CommandLine, KeepsGtksDisplayOptionWithItsValue) {
    EXPECT_EQ(kept({"vantrel-calc", "--display=:3"}), (Arguments{"vantrel-calc", "--display=:3"}));
    // A separate "--display" takes the next argument as its value. The "x" after that value is not
    // recognised, so it is dropped.
    EXPECT_EQ(kept({"vantrel-calc", "--display", ":3", "x"}), (Arguments{"vantrel-calc", "--display", ":3"}));
    // With no value after it, or an empty one after "=", the display option is dropped altogether
    // rather than kept without a value.
    EXPECT_EQ(kept({"vantrel-calc", "--display"}), Arguments{"vantrel-calc"});
    EXPECT_EQ(kept({"vantrel-calc", "--display="}), Arguments{"vantrel-calc"});
}

TEST(CommandLine, DropsEverythingElseSoItChangesNothing) {
    // Files, unknown options, GTK's and GApplication's service switches, option values glued on.
    EXPECT_EQ(kept({"vantrel-calc", "notes.txt", "--frobnicate", "--displays=:9", "--version=2", "-v"}),
              Arguments{"vantrel-calc"});
    // Nothing after "--" is kept, not even a switch that is recognised elsewhere.
    EXPECT_EQ(kept({"vantrel-calc", "--", "--version"}), Arguments{"vantrel-calc"});
    // Unrecognised words around a known switch are dropped one by one, and the switch itself keeps
    // its place.
    EXPECT_EQ(kept({"vantrel-calc", "x", "--version", "y"}), (Arguments{"vantrel-calc", "--version"}));
}

TEST(CommandLine, AProgramNameIsAlwaysThere) {
    // With argc 0 and no argv, "vantrel-calc" is supplied as the program name.
    EXPECT_EQ(vantrel::recognisedArguments(0, nullptr), Arguments{"vantrel-calc"});
}

}  // namespace

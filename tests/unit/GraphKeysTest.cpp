// SPDX-License-Identifier: GPL-3.0-or-later
// The graph's keys where they could mean two things: "0" and "-" are view keys, or part of a number
// typed to jump the trace; Shift turns the arrows from the trace to the view.
#include <gtest/gtest.h>

#include <string_view>

#include "ui/GraphKeys.h"

namespace vantrel {
namespace {

using Kind = GraphKeyMove::Kind;

// The key as the page names it.
Key named(std::string_view name) {
    return std::get<Key>(readKey(name));
}

TEST(GraphKeys, WhatAKeyDoesDependsOnTheTraceAndTheNumberBeingTyped) {
    struct Case {
        std::string_view key;
        bool shift, tracing, typingJump;
        std::optional<Kind> kind;
        int amount = 0;
    };
    const Case cases[] = {
        {"0", false, false, false, Kind::Reset},      {"0", false, true, false, Kind::Reset},
        {"0", false, true, true, Kind::TraceType},    {"5", false, true, false, Kind::TraceType},
        {"5", false, false, false, std::nullopt},     // without a trace a digit types as it always did
        {"-", false, false, false, Kind::ZoomOut},    {"-", false, true, false, Kind::TraceType},
        {"+", false, true, false, Kind::ZoomIn},      {"e", false, true, false, std::nullopt},
        {"e", false, true, true, Kind::TraceType},    {"Backspace", false, true, false, std::nullopt},
        {"Backspace", false, true, true, Kind::TraceErase},
        {"ArrowLeft", false, false, false, Kind::TraceStep, -1},
        {"PageUp", false, true, false, Kind::TraceStep, 10},
        {"End", false, true, false, Kind::TraceEnd, 1},
        {"ArrowUp", false, true, false, Kind::TraceCurve, -1},
        {"ArrowUp", true, true, false, Kind::Pan},    {"Home", true, true, false, std::nullopt},
        {"Enter", false, true, true, std::nullopt},   // Enter still plots
    };
    for (const Case& c : cases) {
        const auto move = graphKeyMove(named(c.key), c.shift, c.tracing, c.typingJump);
        ASSERT_EQ(move.has_value(), c.kind.has_value()) << c.key << " shift " << c.shift << " tracing " << c.tracing;
        if (!move) continue;
        EXPECT_EQ(move->kind, *c.kind) << c.key << " tracing " << c.tracing << " typing " << c.typingJump;
        if (move->kind != Kind::Pan) {
            EXPECT_EQ(move->amount, c.amount) << c.key;
        }
    }
    const auto up = graphKeyMove(named("ArrowUp"), true, false, false);
    EXPECT_EQ(std::pair(up->right, up->up), std::pair(0.0, 0.1));
}

}  // namespace
}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
// The session the window and the headless driver share: "Keep History" has one holder, the model, and
// the store keeps or forgets as each event tells it.
#include "ui/InterfaceSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Actions.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

Event click(const char* action, std::optional<std::string> value = std::nullopt) {
    return ActionClick{readAction(action, std::move(value)), false};
}

}  // namespace

TEST(InterfaceSession, TheFileExistsExactlyWhileKeepHistoryIsOn) {
    const fs::path folder = fs::path(::testing::TempDir()) / "session_state";
    fs::remove_all(folder);
    const fs::path file = folder / "history.json";
    struct Step {
        Event event;
        bool fileAfter;
    };
    {
        InterfaceSession session;
        session.keepHistoryIn(folder);
        session.start();
        for (const Step& step : {
                 Step{click("append", "1+1"), false},
                 Step{click("calculate"), false},  // nothing stored while off
                 Step{click("toggleKeepHistory"), true},
                 Step{click("calculate"), true},
                 Step{click("toggleKeepHistory"), false},
                 Step{click("calculate"), false},  // nor after switching off
                 Step{click("toggleKeepHistory"), true},
             }) {
            const Effects effects = session.handle(step.event);
            EXPECT_TRUE(effects.console.empty());
            EXPECT_EQ(fs::exists(file), step.fileAfter);
            EXPECT_EQ(session.model().keepHistory(), step.fileAfter);
        }
    }
    // The next run is told the setting and gets the entries back.
    InterfaceSession next;
    next.keepHistoryIn(folder);
    next.start();
    EXPECT_TRUE(next.model().keepHistory());
    EXPECT_EQ(next.model().history().size(), 3u);
    fs::remove_all(folder);
}

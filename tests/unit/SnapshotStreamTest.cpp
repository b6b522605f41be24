// SPDX-License-Identifier: GPL-3.0-or-later
// What travels to the page: only what changed, also with a long history.
#include "ui/SnapshotStream.h"

#include "ui/Snapshot.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

std::vector<std::string> memberNames(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) names.push_back(item.key());
    return names;
}

}  // namespace

TEST(SnapshotStream, SendsOnlyWhatChangedWithTenThousandEntries) {
    CalculatorModel model("https://rates.test");
    SnapshotStream stream;
    const auto first = stream.next(model, model.start());
    EXPECT_EQ(first["changed"].size(), viewJson(model).size() - 1);  // everything the page reads, once
    EXPECT_FALSE(first["changed"].contains("input"));                // "display" carries the entry
    EXPECT_FALSE(first.contains("historyEdit"));

    for (int i = 0; i < 10'000; ++i) {
        model.handle(KeyPress{NamedKey::Escape, std::nullopt});
        model.handle(KeyPress{Key::typing(U'1'), std::nullopt});
        model.handle(KeyPress{NamedKey::Enter, std::nullopt});
    }
    const auto bulk = stream.next(model, {});
    EXPECT_EQ(bulk["historyEdit"]["insert"].size(), 10'000u);

    // A key press: the entry's display, nothing of the history.
    auto update = stream.next(model, model.handle(KeyPress{Key::typing(U'7'), std::nullopt}));
    EXPECT_EQ(memberNames(update["changed"]), (std::vector<std::string>{"display"}));
    EXPECT_FALSE(update.contains("historyEdit"));
    EXPECT_FALSE(update.contains("historySelected"));
    EXPECT_LT(update.dump().size(), 400u);

    // A calculation adds one entry at the top (the "7" typed on the shown result started a new entry).
    update = stream.next(model, model.handle(KeyPress{NamedKey::Enter, std::nullopt}));
    EXPECT_EQ(update["historyEdit"],
              nlohmann::ordered_json::parse(R"({"start":0,"remove":0,"insert":["7 = 7"]})"));

    // Selecting moves only the mark; Clear removes just that entry.
    update = stream.next(model, model.handle(HistoryClick{5000}));
    EXPECT_EQ(update["historySelected"], 5000);
    EXPECT_FALSE(update.contains("historyEdit"));
    EXPECT_TRUE(update["changed"].empty());
    update = stream.next(model,
                         model.handle(ActionClick{readAction("deleteSelectedHistory", std::nullopt), true}));
    EXPECT_EQ(update["historyEdit"],
              nlohmann::ordered_json::parse(R"({"start":5000,"remove":1,"insert":[]})"));
    EXPECT_EQ(update["historySelected"], nullptr);
    EXPECT_EQ(model.history().size(), 10'000u);
}

TEST(SnapshotStream, ConverterMenusTravelOnlyWhenTheyChange) {
    CalculatorModel model("https://rates.test");
    SnapshotStream stream;
    stream.next(model, model.start());
    stream.next(model, model.handle(ActionClick{readAction("setMode", std::string("convert")), false}));

    auto update = stream.next(model, model.handle(ActionClick{readAction("append", std::string("7")), false}));
    ASSERT_TRUE(update["changed"].contains("convert"));
    EXPECT_FALSE(update["changed"]["convert"].contains("fromMenu"));
    EXPECT_FALSE(update["changed"]["convert"].contains("toMenu"));
    EXPECT_EQ(update["changed"]["convert"]["inText"], "7 CM");

    update = stream.next(model, model.handle(SelectClick{SelectBox::Category, "data"}));
    EXPECT_EQ(update["changed"]["convert"]["fromMenu"], model.convert().view().fromMenu);
    EXPECT_EQ(update["changed"]["convert"]["toMenu"], model.convert().view().toMenu);
}

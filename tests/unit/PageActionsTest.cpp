// SPDX-License-Identifier: GPL-3.0-or-later
// Every action the page's elements carry, read and run by the model: a misspelt data-action or a
// data-value outside its action's type would be a dead key, and here it is a failing test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ui/CalculatorModel.h"
#include "ui/MainMenu.h"

using namespace vantrel;

namespace {

struct PageAction {
    std::string action;
    std::optional<std::string> value;
};

std::string decodeEntities(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string_view(entity).size(), character);
    return text;
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return decodeEntities(match[1]);
}

std::vector<PageAction> pageActions() {
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/index.html");
    std::stringstream html;
    html << file.rdbuf();
    const std::string text = html.str();
    std::vector<PageAction> actions;
    const std::regex tagPattern("<[a-zA-Z][^>]*>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tagPattern); it != std::sregex_iterator();
         ++it) {
        const std::string tag = it->str();
        if (auto action = attribute(tag, "data-action"))
            actions.push_back({*action, attribute(tag, "data-value")});
    }
    return actions;
}

// Elements the renderer builds itself: the bit readout's cells, numbered 0 to 63 from the right.
std::vector<PageAction> renderedActions() {
    std::ifstream file(std::string(VANTREL_WEB_DIR) + "/render.js");
    std::stringstream script;
    script << file.rdbuf();
    if (script.str().find("dataset.action = 'toggleBit'") == std::string::npos) return {};
    return {{"toggleBit", "0"}, {"toggleBit", "63"}};
}

bool isAboutAnAction(const std::string& line) {
    return line.starts_with("Unknown action") || line.starts_with("Action ");
}

}  // namespace

TEST(PageActions, EveryElementActionIsReadAndRunInEveryMode) {
    auto actions = pageActions();
    ASSERT_GT(actions.size(), 100u) << "index.html was not read";
    for (auto& rendered : renderedActions()) actions.push_back(std::move(rendered));
    std::set<std::string> used;
    for (const char* mode : {"basic", "scientific", "programmer", "graphing", "convert"}) {
        CalculatorModel model{"https://rates.test"};
        model.start();
        for (const auto& page : actions) {
            model.handle(ActionClick{readAction("setMode", std::string(mode)), false});
            model.handle(
                ActionClick{readAction("setBase", std::string("16")), false});  // every letter key live
            const Effects effects = model.handle(ActionClick{readAction(page.action, page.value), false});
            for (const auto& line : effects.console)
                EXPECT_FALSE(isAboutAnAction(line))
                    << line << " (data-action=\"" << page.action << "\" data-value=\""
                    << page.value.value_or("") << "\" in " << mode << " mode)";
            used.insert(page.action);
        }
    }
    // Every action of the table is carried by some element (the keyboard's are also on the keys).
    for (const ActionRow& row : actionTable())
        EXPECT_TRUE(used.contains(std::string(row.wireName))) << row.wireName << " is on no element";
}

// The keyboard moves through the main menu by place: the page's menu must list the model's items in order.
TEST(PageActions, MainMenuItemsInThePagesOrder) {
    const auto actions = pageActions();
    const auto first =
        std::find_if(actions.begin(), actions.end(), [](const auto& a) { return a.action == "setMode"; });
    const auto items = mainMenuItems();
    ASSERT_GE(actions.end() - first, static_cast<std::ptrdiff_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PageAction& page = first[static_cast<std::ptrdiff_t>(i)];
        EXPECT_EQ(describeAction(std::get<Action>(readAction(page.action, page.value))),
                  describeAction(items[i]))
            << "item " << i;
    }
}

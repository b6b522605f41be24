// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-headless itself: a script of JSON lines in, one snapshot or error line out for each.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Writes the script to a file, runs the driver with its stdin redirected from that file, and
// parses each newline-ended output line as JSON. Text after the last newline is dropped. options
// is pasted straight after the program path, so it must begin with a space.
std::vector<nlohmann::json> runHeadless(const std::string& script, const std::string& options = "") {
    // ctest runs the tests of this file side by side: each needs a script file of its own.
    const std::string path = ::testing::TempDir() + "headless_script_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl";
    // Binary mode keeps the script's bytes, "\xff\xfe" included, unchanged. The temporary stream
    // is closed at the end of this statement, before popen reads the file.
    std::ofstream(path, std::ios::binary) << script;
    const std::string command = std::string(VANTREL_HEADLESS) + options + " < " + path;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // A pipe that failed to open counts as -1, so the exit check fails too.
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0);

    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    // end is assigned in the condition, and start moves one past each newline: "a\nb\n" yields "a"
    // and "b".
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(output.substr(start, end - start)));
    return lines;
}

}  // namespace

TEST(HeadlessDriver, AnswersEveryLineAndSurvivesMalformedInput) {
    // Fifteen script lines. They mix valid events with text that is not JSON, an unknown member,
    // an array, deeply nested brackets, a numeric key, an unknown focus and bytes that are not
    // UTF-8.
    const std::string script = R"({"click": {"action": "append", "value": "7"}})"
                               "\n"
                               "not json\n"
                               R"({"click": {"action": "append", "value": "*"}})"
                               "\n"
                               R"({"teleport": true})"
                               "\n"
                               R"([1, 2])"
                               "\n" +
                               std::string(100000, '[') +
                               "\n"
                               R"({"key": "6"})"
                               "\n"
                               R"({"key": 6})"
                               "\n"
                               R"({"focus": "nowhere"})"
                               "\n"
                               R"({"click": {"action": "append", "value": "\u00ff"}})"
                               "\n"
                               R"({"click": {"action": "backspace"}})"
                               "\n"
                               "\xff\xfe\n"
                               R"({"key": "Enter", "focus": null})"
                               "\n"
                               R"({"history": 0})"
                               "\n"
                               R"({"click": null})"
                               "\n";
    const auto lines = runHeadless(script);
    // Index 0 is the snapshot sent before any input, so index i answers script line i.
    ASSERT_EQ(lines.size(), 16u);  // start-up plus one per line

    EXPECT_EQ(lines[0]["display"], "0");
    EXPECT_EQ(lines[0]["windowSize"], nlohmann::json::array({300, 520}));
    for (int errorLine : {2, 4, 5, 6, 8, 9, 12}) EXPECT_TRUE(lines[errorLine].contains("error")) << errorLine;
    // The "*" typed in appears on the display as the sign U+00D7.
    EXPECT_EQ(lines[3]["display"], "7\u00D7");
    EXPECT_EQ(lines[7]["display"], "7\u00D76");
    EXPECT_EQ(lines[11]["display"], "7\u00D76");
    EXPECT_EQ(lines[13]["display"], "42");
    EXPECT_EQ(lines[13]["withheld"], true);
    // The history keeps the typed "*", not the display's sign.
    EXPECT_EQ(lines[14]["history"][0]["raw"], "7*6 = 42");
    EXPECT_EQ(lines[14]["history"][0]["selected"], true);
    EXPECT_EQ(lines[15]["effects"]["window"], nlohmann::json::array());
}

// --changes gives the page's own updates: applying each to what came before gives back the whole snapshot
// of the same event, less "input" (which "display" carries).
TEST(HeadlessDriver, ChangeLinesRebuildTheWholeSnapshots) {
    // Nineteen events across four modes, with one line that is not JSON. The same script is run
    // once for full snapshots and once with --changes.
    std::string script;
    for (const char* event :
         {R"({"click": {"action": "setMode", "value": "programmer"}})", R"({"key": "7"})",
          R"({"key": "Enter"})", R"({"click": {"action": "toggleHistory"}})", R"({"key": "+"})",
          R"({"key": "1"})", R"({"key": "Enter"})", R"({"history": 1})",
          R"({"click": {"action": "appendHex", "value": "Q"}})", "not json",
          R"({"click": {"action": "deleteSelectedHistory"}, "inHistory": true})",
          R"({"click": {"action": "setMode", "value": "convert"}})",
          R"({"select": {"box": "from", "item": "FT"}})", R"({"key": "5"})",
          R"({"click": {"action": "setMode", "value": "graphing"}})",
          R"({"edit": {"field": "gXMin", "text": "-3"}})", R"({"key": "Enter", "focus": "gXMin"})",
          R"({"click": {"action": "deleteSelectedHistory"}})", R"({"key": "Escape"})"})
        script += std::string(event) + "\n";
    const auto whole = runHeadless(script);
    const auto changes = runHeadless(script, " --changes");
    // Equal counts let line i of each run be compared as answers to the same event.
    ASSERT_EQ(changes.size(), whole.size());

    // state rebuilds the snapshot from the change lines; shown and selected rebuild the history
    // list separately.
    nlohmann::json state = nlohmann::json::object();
    std::vector<std::string> shown;
    nlohmann::json selected = nullptr;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& line = changes[i];
        // Error lines are the same in both runs and carry no changes.
        if (line.contains("error")) {
            EXPECT_EQ(line, whole[i]);
            continue;
        }
        // The start-up line is skipped because it has nothing earlier to build on.
        if (i > 0) {
            EXPECT_LT(line.dump().size(), whole[i].dump().size()) << i;
        }
        // Each changed member replaces the kept one, except "convert", which is merged key by key.
        for (const auto& [name, value] : line["changed"].items()) {
            if (name == "convert" && state.contains(name))
                state[name].update(value);  // its menus travel only when they changed
            else
                state[name] = value;
        }
        // These two are read from every change line and replace the kept values instead of adding
        // to them.
        state["effects"] = line["effects"];
        state["withheld"] = line["withheld"];
        // A splice: remove "remove" entries at index "start", then insert the "insert" list at
        // that index. For example, start 0, remove 0 and insert ["a"] puts a new entry on top.
        if (line.contains("historyEdit")) {
            const auto& edit = line["historyEdit"];
            const auto start = shown.begin() + edit["start"].get<std::ptrdiff_t>();
            shown.erase(start, start + edit["remove"].get<std::ptrdiff_t>());
            shown.insert(shown.begin() + edit["start"].get<std::ptrdiff_t>(), edit["insert"].begin(),
                         edit["insert"].end());
        }
        // Sent only when the selection moves; it holds an index or null.
        if (line.contains("historySelected")) selected = line["historySelected"];
        nlohmann::json expected = whole[i];
        std::vector<std::string> expectedShown;
        nlohmann::json expectedSelected = nullptr;
        // From the full snapshot: the shown text of each entry, and the index of the selected one,
        // or null if none is selected.
        for (std::size_t e = 0; e < expected["history"].size(); ++e) {
            expectedShown.push_back(expected["history"][e]["shown"]);
            if (expected["history"][e]["selected"]) expectedSelected = e;
        }
        EXPECT_EQ(shown, expectedShown) << "line " << i;
        EXPECT_EQ(selected, expectedSelected) << "line " << i;
        // History was compared above, and the change lines do not carry "input".
        expected.erase("history");
        expected.erase("input");
        nlohmann::json drawn = state;
        drawn.erase("keyReading");  // only the page needs it, to know which named keys to send
        EXPECT_EQ(drawn, expected) << "line " << i;
    }
}

// "Keep History" through --state-dir: a second run starts with the first run's entries and memory;
// switching it off deletes them, and without the option nothing is stored.
TEST(HeadlessDriver, KeepHistoryCarriesEntriesToTheNextRunWithTheSameStateFolder) {
    namespace fs = std::filesystem;
    // Each run is a separate process, so this folder is the only thing passed between runs. It is
    // emptied first so that leftovers from earlier test runs do not count.
    const fs::path folder = fs::path(::testing::TempDir()) / "headless_state";
    fs::remove_all(folder);
    const std::string option = " --state-dir " + folder.string();
    // Gives an empty value when a run printed nothing, so the checks below fail instead of reading
    // past the end.
    const auto last = [](const std::vector<nlohmann::json>& lines) {
        return lines.empty() ? nlohmann::json{} : lines.back();
    };

    // Keep History starts off, so this calculation must leave no file behind.
    runHeadless(R"({"click": {"action": "append", "value": "1+1"}})"
                "\n"
                R"({"click": {"action": "calculate"}})"
                "\n",
                option);
    EXPECT_FALSE(fs::exists(folder / "history.json")) << "stored while the setting was off";

    // Switches the setting on, then stores 7*6 and puts 42 into memory from scientific mode.
    runHeadless(R"({"click": {"action": "toggleKeepHistory"}})"
                "\n"
                R"({"click": {"action": "append", "value": "7*6"}})"
                "\n"
                R"({"click": {"action": "calculate"}})"
                "\n"
                R"({"click": {"action": "setMode", "value": "scientific"}})"
                "\n"
                R"({"click": {"action": "memory", "value": "add"}})"
                "\n",
                option);
    // With an empty script, the start-up snapshot alone shows what was loaded.
    const auto second = runHeadless("", option);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["keepHistory"], true);
    EXPECT_EQ(second[0]["memory"], "42");
    ASSERT_EQ(second[0]["history"].size(), 1u);
    EXPECT_EQ(second[0]["history"][0]["raw"], "7*6 = 42");

    // Each run adds to what is kept.
    runHeadless(R"({"click": {"action": "append", "value": "2*3"}})"
                "\n"
                R"({"click": {"action": "calculate"}})"
                "\n",
                option);
    // The 7*6 entry kept from before, plus the new 2*3 entry.
    EXPECT_EQ(last(runHeadless("", option))["history"].size(), 2u);

    // Without the option a run neither reads nor writes the folder.
    EXPECT_EQ(last(runHeadless(""))["history"].size(), 0u);

    // Switching the setting off deletes the file, and the next run starts with no history and no
    // memory.
    const auto off = runHeadless(R"({"click": {"action": "toggleKeepHistory"}})"
                                 "\n",
                                 option);
    EXPECT_EQ(last(off)["keepHistory"], false);
    EXPECT_FALSE(fs::exists(folder / "history.json"));
    const auto after = runHeadless("", option);
    EXPECT_EQ(after[0]["keepHistory"], false);
    EXPECT_EQ(after[0]["history"].size(), 0u);
    EXPECT_EQ(after[0]["memory"], nullptr);
}

// A bad file is set aside and named on the console; the run goes on with an empty history.
TEST(HeadlessDriver, ABadStateFileIsSetAsideAtStart) {
    namespace fs = std::filesystem;
    // A history file cut off partway through, so it cannot be read.
    const fs::path folder = fs::path(::testing::TempDir()) / "headless_bad_state";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "history.json") << "{\"format\": \"vantrel-calc history\", \"vers";
    // With an empty script, only the start-up snapshot comes back.
    const auto start = runHeadless("", " --state-dir " + folder.string());
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["history"].size(), 0u);
    // Exactly one console message, and the file is renamed with ".corrupt" appended.
    EXPECT_EQ(start[0]["effects"]["console"].size(), 1u) << start[0]["effects"];
    EXPECT_TRUE(fs::exists(folder / "history.json.corrupt"));
}

// --help lists every option the driver reads, and each one it lists is read: --cache-dir keeps fetched
// rates for the next run, which starts with them.
TEST(HeadlessDriver, HelpListsTheOptionsItReadsAndTheCacheFolderKeepsRates) {
    namespace fs = std::filesystem;
    // Each option must appear with two spaces before it and a space after it, as an entry of the
    // option list.
    FILE* pipe = popen((std::string(VANTREL_HEADLESS) + " --help").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string help;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) help += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    for (const char* option : {"--changes", "--state-dir DIR", "--cache-dir DIR", "--help"})
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option << "\n" << help;

    // The first run fixes the clock with "now", opens currency conversion and supplies a rates
    // body. These rates must be written to rates.json in the cache folder.
    const fs::path folder = fs::path(::testing::TempDir()) / "headless_cache";
    fs::remove_all(folder);
    const std::string options = " --changes --state-dir " + (folder / "state").string() + " --cache-dir " +
                                folder.string();
    runHeadless(R"({"now": "2026-12-16T09:00:00Z"})"
                "\n"
                R"({"click": {"action": "setMode", "value": "convert"}})"
                "\n"
                R"({"select": {"box": "category", "item": "currency"}})"
                "\n"
                R"({"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"EUR\":0.5}}"}})"
                "\n",
                options);
    EXPECT_TRUE(fs::exists(folder / "rates.json"));
    // The later run has only --cache-dir and no rates event. Its menu and note can only come from
    // the rates kept by the first run.
    const auto next = runHeadless(R"({"now": "2026-12-16T09:10:00Z"})"
                                  "\n"
                                  R"({"click": {"action": "setMode", "value": "convert"}})"
                                  "\n"
                                  R"({"select": {"box": "category", "item": "currency"}})"
                                  "\n",
                                  " --cache-dir " + folder.string());
    // The start-up line plus three events, so index 3 answers the category select.
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(next[3]["convert"]["fromMenu"], (nlohmann::json{"EUR", "USD"}));
    EXPECT_EQ(next[3]["convert"]["ratesNote"], "Rates of 2026-12-16");
}

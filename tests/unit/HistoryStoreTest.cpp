// SPDX-License-Identifier: GPL-3.0-or-later
// The store of the history between runs, against a temporary folder: two runs in a row, switching off,
// every kind of bad file, a leftover temporary file and a folder that cannot be written.
#include "store/HistoryStore.h"

#include "engines/modes/MathEngine.h"
#include "store/CalculatorSession.h"

#include "StoreFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

// Each test works in a temporary folder named "state", which the test base class provides as
// folder.
class HistoryStoreTest : public test::StoreFolderTest {
  protected:
    HistoryStoreTest() : StoreFolderTest("state") {}

    // The store's file inside the folder.
    fs::path file() const { return folder / "history.json"; }
    // Where a bad file is set aside. Later bad files get .1, .2 and so on after this name.
    fs::path corrupt() const { return folder / "history.json.corrupt"; }

    // Three entries, one of them spread over several lines, and a memory of 7. Many tests store
    // this session and compare it after loading.
    const KeptSession session{{"7*6 = 42", "P: y = sin(x)\nX: -10 to 10\nY: -10 to 10", "5 M = 16.4042 FT"},
                              7};
};

}  // namespace

TEST_F(HistoryStoreTest, OffAtFirstStartAndLoadingWritesNothing) {
    // With no file, load reports the setting as off and must not create the folder.
    HistoryStore store(folder);
    const auto loaded = store.load();
    EXPECT_FALSE(loaded.keepHistory);
    EXPECT_TRUE(loaded.session.entries.empty());
    EXPECT_TRUE(loaded.console.empty());
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(HistoryStoreTest, TwoRunsInARowKeepTheEntriesAndTheMemory) {
    {
        HistoryStore first(folder);
        first.load();
        // keep returns the console lines it has to say; empty means it stored without trouble. The
        // second keep replaces the first session whole.
        EXPECT_TRUE(first.keep({{"1+1 = 2"}, std::nullopt}).empty());
        EXPECT_TRUE(first.keep(session).empty());
    }
    // The folder is private to its owner (rwx), and the file is read-write for the owner only.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    HistoryStore second(folder);
    const auto loaded = second.load();
    EXPECT_TRUE(loaded.keepHistory);
    EXPECT_EQ(loaded.session, session);
    EXPECT_TRUE(loaded.console.empty());
    // Only the file itself is left: no temporary files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(HistoryStoreTest, TheFileIsVersionedTextAPersonCanRead) {
    HistoryStore store(folder);
    // The second entry holds quotes, markup characters and a non-ASCII sign, to check that
    // escaping and UTF-8 survive a round trip.
    store.keep({{"1/3 = 0.3333333333", "\"<&>\" \u00D7 = 1"}, 0.1});
    const std::string text = readFile(file());
    EXPECT_NE(text.find("\"format\": \"vantrel-calc history\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"memory\": 0.1"), std::string::npos) << text;
    // Entries are written one per line with a two-space indent, which is what makes the file
    // readable by a person.
    EXPECT_NE(text.find("\n  \"1/3 = 0.3333333333\""), std::string::npos) << text;
    // The memory 0.1 must come back as exactly the same double.
    EXPECT_EQ(HistoryStore(folder).load().session.memory, 0.1);
}

TEST_F(HistoryStoreTest, ForgettingDeletesWhatWasStored) {
    HistoryStore store(folder);
    store.keep(session);
    // An earlier set-aside copy goes too when the store forgets.
    writeFile(corrupt(), "an older bad file");
    EXPECT_TRUE(store.forget().empty());
    // A folder that held only the store's files is removed with them.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(HistoryStore(folder).load().keepHistory);

    // A folder that holds something else stays, with that in it.
    store.keep(session);
    writeFile(folder / "notes.txt", "mine");
    store.forget();
    EXPECT_EQ(readFile(folder / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(HistoryStoreTest, OnlyTheNewestThousandEntriesAreKept) {
    KeptSession many;
    // 1500 entries, newest first (1500 down to 1). The 1000 kept are the front ones, 1500 down to
    // 501.
    for (int i = 1500; i > 0; --i) many.entries.push_back(std::to_string(i) + " = " + std::to_string(i));
    HistoryStore store(folder);
    store.keep(many);
    const auto loaded = HistoryStore(folder).load();
    ASSERT_EQ(loaded.session.entries.size(), 1000u);
    EXPECT_EQ(loaded.session.entries.front(), "1500 = 1500");
    EXPECT_EQ(loaded.session.entries.back(), "501 = 501");

    // Very long entries are kept only as far as the file's bound allows, newest first.
    KeptSession huge{{std::string(3 << 20, '1') + " = 1", std::string(3 << 20, '2') + " = 2",
                      std::string(3 << 20, '3') + " = 3"},
                     std::nullopt};
    store.keep(huge);
    const auto bounded = HistoryStore(folder).load();
    // Dropping entries for the bound is done quietly, with no console line.
    EXPECT_TRUE(bounded.console.empty());
    ASSERT_EQ(bounded.session.entries.size(), 2u);
    // The entry that was kept is compared whole, so kept entries are never cut.
    EXPECT_EQ(bounded.session.entries[1], huge.entries[1]);
}

TEST_F(HistoryStoreTest, ABadFileIsSetAsideAndTheRunStartsEmpty) {
    const std::string good =
        R"({"format": "vantrel-calc history", "version": 1, "memory": 3, "entries": ["1 = 1"]})";
    // Each case names a kind of bad file and writes it at the file's path.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"empty", [](const fs::path& f) { writeFile(f, ""); }},
        {"truncated", [&](const fs::path& f) { writeFile(f, good.substr(0, good.size() / 2)); }},
        {"not JSON", [](const fs::path& f) { writeFile(f, "7*6 = 42\n"); }},
        {"binary", [](const fs::path& f) { writeFile(f, std::string("\0\xff\xfe{", 4)); }},
        {"foreign JSON", [](const fs::path& f) { writeFile(f, R"({"theme": "dark"})"); }},
        {"a list", [](const fs::path& f) { writeFile(f, R"(["1 = 1"])"); }},
        {"newer version",
         [](const fs::path& f) {
             writeFile(f, R"({"format": "vantrel-calc history", "version": 2, "entries": []})");
         }},
        {"entry not a text",
         [](const fs::path& f) {
             writeFile(f, R"({"format": "vantrel-calc history", "version": 1, "entries": [42]})");
         }},
        {"entry not a history text",
         [](const fs::path& f) {
             writeFile(f, R"({"format": "vantrel-calc history", "version": 1, "entries": [" = 5"]})");
         }},
        {"memory not a number",
         [](const fs::path& f) {
             writeFile(f,
                       R"({"format": "vantrel-calc history", "version": 1, "memory": "7", "entries": []})");
         }},
        {"memory overflows",
         [](const fs::path& f) {
             writeFile(f,
                       R"({"format": "vantrel-calc history", "version": 1, "memory": 1e999, "entries": []})");
         }},
        {"deeply nested", [](const fs::path& f) { writeFile(f, std::string(1'000'000, '[')); }},
        {"too large",
         [](const fs::path& f) { writeFile(f, std::string(HistoryStore::kMaxFileBytes + 1, ' ')); }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a named pipe",
         [](const fs::path& f) {
             fs::create_directories(f.parent_path());
             // A named pipe, on which a plain blocking read would wait for a writer forever.
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
    };
    for (const auto& [name, makeBadFile] : cases) {
        // Each case starts from no folder at all.
        fs::remove_all(folder);
        makeBadFile(file());
        HistoryStore store(folder);
        const auto loaded = store.load();
        EXPECT_TRUE(loaded.keepHistory) << name;  // the file is only there while the setting is on
        EXPECT_TRUE(loaded.session.entries.empty()) << name;
        EXPECT_FALSE(loaded.session.memory) << name;
        ASSERT_EQ(loaded.console.size(), 1u) << name;
        EXPECT_NE(loaded.console[0].find("set aside as history.json.corrupt"), std::string::npos)
            << name << ": " << loaded.console[0];
        // symlink_status checks the path itself, so a folder or a pipe left at the path counts
        // too.
        EXPECT_TRUE(fs::exists(fs::symlink_status(corrupt()))) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(file()))) << name;

        // The run goes on keeping its history in a fresh file.
        EXPECT_TRUE(store.keep(session).empty()) << name;
        EXPECT_EQ(HistoryStore(folder).load().session, session) << name;
    }
}

TEST_F(HistoryStoreTest, ALeftoverTemporaryFileIsRemovedAndTheLastWholeFileRead) {
    HistoryStore(folder).keep(session);
    // A half-written temporary file beside the whole file, as a run cut off while saving would
    // leave it.
    writeFile(folder / "history.json.tmp-Ab12Cd", R"({"format": "vantrel-calc history", "vers)");
    const auto loaded = HistoryStore(folder).load();
    EXPECT_EQ(loaded.session, session);
    EXPECT_TRUE(loaded.console.empty());
    EXPECT_FALSE(fs::exists(folder / "history.json.tmp-Ab12Cd"));
}

TEST_F(HistoryStoreTest, AFolderThatCannotBeWrittenGivesOneLineAndTheRunGoesOn) {
    // Permission bits do not stop root, so a file stands where the folder should be.
    writeFile(folder, "not a folder");
    HistoryStore store(folder);
    EXPECT_FALSE(store.load().keepHistory);

    // The first keep into an unusable folder reports one line. Later keeps stay silent.
    const auto first = store.keep(session);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find("the history is not being kept"), std::string::npos) << first[0];
    EXPECT_TRUE(store.keep(session).empty());  // said once, not at every change

    // Forgetting reports nothing here, and the file standing in the folder's place is left as it
    // was.
    EXPECT_TRUE(store.forget().empty());
    EXPECT_EQ(readFile(folder), "not a folder");  // never deleted
}

// XDG_STATE_HOME is used only when it is set, non-empty and absolute. Otherwise the folder falls
// back to HOME/.local/state, and with no HOME or a relative one there is no folder at all.
TEST(HistoryStoreFolder, FollowsTheXdgStateHome) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"/x/state", "/home/u", fs::path("/x/state/vantrel-calc")},
        {nullptr, "/home/u", fs::path("/home/u/.local/state/vantrel-calc")},
        {"", "/home/u", fs::path("/home/u/.local/state/vantrel-calc")},
        {"relative/state", "/home/u", fs::path("/home/u/.local/state/vantrel-calc")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "relative", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryStore::defaultFolder(c.xdgStateHome, c.home), c.expected)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST_F(HistoryStoreTest, ARunsHistoryAndMemoryComeBackInTheNextRun) {
    State state;
    HistoryList history;
    MathEngine engine(state, history);
    // After each calculation the result is added to memory: 42 + 0.6666666667 + 5 gives the
    // 47.66666667 checked at the end. "5+" is recorded as "5+ = 5".
    for (const char* entry : {"7*6", "2/3", "5+"}) {
        state.input = entry;
        engine.calculate();
        engine.memoryAdd();
    }
    // A selection is made before keeping, but the next run starts with nothing selected.
    history.select(1);
    HistoryStore store(folder);
    store.load();
    store.keep(keptSessionOf(history, state));

    State nextState;
    HistoryList nextHistory;
    const auto loaded = HistoryStore(folder).load();
    restoreKeptSession(loaded.session, nextHistory, nextState);
    ASSERT_EQ(nextHistory.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Raw and shown texts both come back in the same order. Index 0 is the newest entry.
        EXPECT_EQ(nextHistory.entries()[i].raw, history.entries()[i].raw);
        EXPECT_EQ(nextHistory.entries()[i].shown, history.entries()[i].shown);
    }
    EXPECT_EQ(nextHistory.entries()[0].raw, "5+ = 5");
    EXPECT_FALSE(nextHistory.getSelected());
    EXPECT_EQ(nextState.memory, state.memory);
    EXPECT_EQ(MathEngine::memoryText(nextState), "47.66666667");
}

TEST_F(HistoryStoreTest, ADamagedFileKeepsEveryEntryItStillHoldsWholeAndSaysSo) {
    // The file as the store writes this session, used to build the cut-short case. The memory
    // comes before the entries, so a cut inside the second entry still keeps memory 7.
    const std::string written = keptSessionFormat::write(session, HistoryStore::kMaxFileBytes);
    const std::string secondEntry = "\n  \"P: y";  // the cut falls inside the second entry
    const struct {
        const char* name;
        std::string text;
        KeptSession kept;
    } cases[] = {
        {"one bad element",
         R"({"format": "vantrel-calc history", "version": 1, "memory": 2,
             "entries": ["7*6 = 42", 42, " = 5", "1+1 = 2"]})",
         {{"7*6 = 42", "1+1 = 2"}, 2}},
        {"a bad memory",
         R"({"format": "vantrel-calc history", "version": 1, "memory": "x", "entries": ["7*6 = 42"]})",
         {{"7*6 = 42"}, std::nullopt}},
        {"cut short", written.substr(0, written.find(secondEntry) + secondEntry.size()), {{"7*6 = 42"}, 7}},
        {"invalid UTF-8 in an entry",
         R"({"format": "vantrel-calc history", "version": 1, "memory": 3, "entries": ["1 = )"
         "\xC3"
         R"("]})",
         {{}, 3}},
        {"junk", "7*6 = 42\n", {}},
    };
    // Each case checks what a damaged file still gives: bad elements are dropped one by one, a bad
    // memory is dropped alone, and text that is not the format gives an empty session.
    for (const auto& c : cases) {
        fs::remove_all(folder);
        writeFile(file(), c.text);
        HistoryStore store(folder);
        const auto loaded = store.load();
        EXPECT_TRUE(loaded.keepHistory) << c.name;
        EXPECT_EQ(loaded.session, c.kept) << c.name;
        EXPECT_EQ(readFile(corrupt()), c.text) << c.name;  // the whole damaged file, for a person to look at
        // takeNotice hands over the notice for the window once and then returns nothing.
        const auto notice = store.takeNotice();
        ASSERT_TRUE(notice) << c.name;
        EXPECT_NE(notice->find("history.json.corrupt"), std::string::npos) << *notice;
        EXPECT_FALSE(store.takeNotice()) << c.name;  // said once
        // What was recovered outlasts the run.
        if (!c.kept.entries.empty()) {
            EXPECT_EQ(HistoryStore(folder).load().session, c.kept) << c.name;
        }
    }
}

TEST_F(HistoryStoreTest, ASetAsideCopyIsNeverOverwritten) {
    // Each load sets its junk aside under a new name, so the first copy is never replaced.
    for (const char* junk : {"first junk", "second junk", "third junk"}) {
        writeFile(file(), junk);
        HistoryStore(folder).load();
    }
    EXPECT_EQ(readFile(corrupt()), "first junk");
    EXPECT_EQ(readFile(folder / "history.json.corrupt.1"), "second junk");
    EXPECT_EQ(readFile(folder / "history.json.corrupt.2"), "third junk");

    // Switching off deletes them all with the file.
    HistoryStore store(folder);
    // keep writes the file again before forget, so the setting is on to be switched off.
    store.keep(session);
    store.forget();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(HistoryStoreTest, WhatCannotBeKeptOrDeletedIsToldInTheWindow) {
    // Permission bits do not stop root, so a file stands where the folder should be.
    writeFile(folder, "not a folder");
    HistoryStore unwritable(folder);
    unwritable.load();
    unwritable.keep(session);
    const auto notice = unwritable.takeNotice();
    ASSERT_TRUE(notice);
    // rfind at position 0 is a prefix check: the notice must start with the folder's path and an
    // opening parenthesis.
    EXPECT_EQ(notice->rfind("History cannot be kept in " + folder.string() + " (", 0), 0u) << *notice;
    // The file standing in for the folder is removed, so the next part can use the real folder.
    fs::remove(folder);

    // A stored file that cannot be deleted: the setting is off for the run, and the removal is tried again
    // when the run ends.
    {
        HistoryStore store(folder);
        store.keep(session);
        fs::remove(file());
        // A folder at the file's path makes deleting the file fail.
        fs::create_directories(file() / "inside");  // unlink refuses a folder
        EXPECT_FALSE(store.forget().empty());
        ASSERT_TRUE(store.takeNotice());
        // Putting an ordinary file back lets the removal tried when the store is destroyed
        // succeed, which the check after the block sees.
        fs::remove_all(file());
        writeFile(file(), "{}");  // a file again, which can go
    }
    EXPECT_FALSE(fs::exists(file()));
}

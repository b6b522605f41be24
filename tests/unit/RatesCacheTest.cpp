// SPDX-License-Identifier: GPL-3.0-or-later
// The currency rates kept between runs, against a temporary folder: the file's text read back exactly,
// every kind of bad file set aside without overwriting an earlier copy, and a folder that cannot be written.
#include "store/RatesCache.h"

#include "store/KeptRatesFormat.h"

#include "StoreFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

// Each test works in the fixture's folder, set up by the base under a "cache" root; the rates
// member mixes factors with no short decimal form and a NaN, so one round trip checks both exact
// doubles and how an unusable rate is stored.
class RatesCacheTest : public test::StoreFolderTest {
  protected:
    RatesCacheTest() : StoreFolderTest("cache") {}

    // Tests also write this path directly, to plant damaged files for load to find.
    fs::path file() const { return folder / "rates.json"; }

    // 1/3 and 1/1.1 have no short decimal form: the file must give back the very same doubles.
    const KeptRates rates{{{"USD", 1}, {"EUR", 1 / 1.1}, {"XAU", 1.0 / 3}, {"ODD", std::nan("")}},
                          "2026-12-15",
                          1797408000};
};

// The tables are compared entry by entry in order, so the file must keep the order of the codes;
// sizes are asserted first so the indexing stays in range.
void expectSameRates(const KeptRates& seen, const KeptRates& expected) {
    ASSERT_EQ(seen.table.size(), expected.table.size());
    for (std::size_t i = 0; i < seen.table.size(); ++i) {
        EXPECT_EQ(seen.table[i].code, expected.table[i].code);
        // A NaN never equals itself, so an expected NaN is checked with isnan rather than
        // EXPECT_EQ.
        if (std::isnan(expected.table[i].factor))
            EXPECT_TRUE(std::isnan(seen.table[i].factor)) << seen.table[i].code;
        else
            EXPECT_EQ(seen.table[i].factor, expected.table[i].factor) << seen.table[i].code;
    }
    EXPECT_EQ(seen.date, expected.date);
    EXPECT_EQ(seen.fetchedAt, expected.fetchedAt);
}

}  // namespace

// The first cache object is destroyed before a fresh one loads, so the values checked below can
// only have come from the file.
TEST_F(RatesCacheTest, KeptRatesComeBackExactlyInTheNextRun) {
    {
        RatesCache cache(folder);
        EXPECT_FALSE(cache.load().rates);
        EXPECT_FALSE(fs::exists(folder)) << "loading writes nothing";
        const auto kept = cache.keep(rates);
        EXPECT_TRUE(kept.console.empty());
        EXPECT_FALSE(kept.notice);
    }
    const auto loaded = RatesCache(folder).load();
    ASSERT_TRUE(loaded.rates);
    expectSameRates(*loaded.rates, rates);
    EXPECT_TRUE(loaded.console.empty());
    EXPECT_FALSE(loaded.notice);

    // A person can read it: one code a line, an unusable rate as null, the date as the service gave it.
    const std::string text = readFile(file());
    EXPECT_NE(text.find("\"format\": \"vantrel-calc rates\""), std::string::npos) << text;
    EXPECT_NE(text.find("\n  \"ODD\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"date\": \"2026-12-15\""), std::string::npos) << text;
    // The folder must carry exactly the owner's read, write and search bits, with nothing for
    // group or others.
    EXPECT_EQ((fs::status(folder).permissions() & fs::perms::all), fs::perms::owner_all);
}

TEST_F(RatesCacheTest, AFileThatIsNotWholeRatesIsSetAsideAndTheRunStartsBuiltIn) {
    const std::string good = keptRatesFormat::write(rates);
    // Each damaged text is the good file with its first match of from replaced; the EXPECT_NE
    // reports a pattern that is not in the good text, since replace would throw std::out_of_range
    // on npos.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        std::string text;
        std::string why;
    } kCases[] = {
        {good.substr(0, good.size() / 2), "it is not complete JSON"},
        {"[1, 2]", "it is not a rates file"},
        {with("vantrel-calc rates", "vantrel-calc history"), "it is not a rates file"},
        {with("\"version\": 1", "\"version\": 2"), "it is of another version"},
        {with("\"fetchedAt\": 1797408000", "\"fetchedAt\": \"yesterday\""), "it does not say when the rates arrived"},
        {with("\"2026-12-15\"", "\"2026-02-30\""), "its date is not a day"},
        {with("\"2026-12-15\"", "\"<b>today</b>\""), "its date is not a day"},
        {with("\"EUR\": ", "\"EUR\": -"), "a rate is not one"},
        {with("\"EUR\": ", "\"EUR\": \"1\", \"X\": "), "a rate is not one"},
        {with("\"XAU\"", "\"" + std::string(33, 'X') + "\""), "a currency code is not one"},
        {with("\"USD\": 1.0,\n  \"EUR\"", "\"EUR\""), ""},  // no USD is no fault: the table is the service's
        {std::string(RatesCache::kMaxFileBytes + 1, ' '), "it is larger than 262144 bytes"},
        {std::string(100, '['), "it nests too deeply"},
    };
    // The folder is cleared on each round so no set-aside copy from an earlier case remains, and
    // every failure lands on the plain name rates.json.corrupt.
    for (const auto& [text, why] : kCases) {
        fs::remove_all(folder);
        writeFile(file(), text);
        const auto loaded = RatesCache(folder).load();
        // An empty reason marks a text that must still load, here a table without USD.
        if (why.empty()) {
            EXPECT_TRUE(loaded.rates) << text;
            continue;
        }
        EXPECT_FALSE(loaded.rates) << why;
        ASSERT_TRUE(loaded.notice) << why;
        // The notice is matched whole: the reason is placed in parentheses between fixed text.
        EXPECT_EQ(*loaded.notice, "The kept currency rates were damaged (" + why +
                                      "); the file kept as rates.json.corrupt, using the built-in rates");
        ASSERT_EQ(loaded.console.size(), 1u);
        EXPECT_NE(loaded.console[0].find("set aside as rates.json.corrupt"), std::string::npos) << loaded.console[0];
        // The bad file must be moved aside, not copied: rates.json is gone and the copy holds its
        // text byte for byte.
        EXPECT_FALSE(fs::exists(file())) << why;
        EXPECT_EQ(readFile(folder / "rates.json.corrupt"), text) << why;
    }
}

// With .corrupt and .corrupt.1 already taken, the next free suffix is .2, and both earlier copies
// must be left as they were.
TEST_F(RatesCacheTest, ASetAsideCopyIsNeverOverwritten) {
    writeFile(folder / "rates.json.corrupt", "first");
    writeFile(folder / "rates.json.corrupt.1", "second");
    writeFile(file(), "third");
    const auto loaded = RatesCache(folder).load();
    ASSERT_TRUE(loaded.notice);
    EXPECT_NE(loaded.notice->find("kept as rates.json.corrupt.2"), std::string::npos) << *loaded.notice;
    EXPECT_EQ(readFile(folder / "rates.json.corrupt"), "first");
    EXPECT_EQ(readFile(folder / "rates.json.corrupt.1"), "second");
    EXPECT_EQ(readFile(folder / "rates.json.corrupt.2"), "third");
}

TEST_F(RatesCacheTest, AFolderThatCannotBeWrittenIsToldOnceAndTheRunGoesOn) {
    // A plain file sits at root/cache/vantrel-calc, the place the string calls the folder's, so
    // keep cannot make its folder there.
    writeFile(root / "cache" / "vantrel-calc", "a file where the folder should be");
    RatesCache cache(folder);
    const auto first = cache.keep(rates);
    ASSERT_EQ(first.console.size(), 1u);
    ASSERT_TRUE(first.notice);
    EXPECT_TRUE(first.notice->starts_with("Currency rates cannot be kept in ")) << *first.notice;
    // A second keep on the same object reports nothing, so the failure is told only once.
    const auto again = cache.keep(rates);
    EXPECT_TRUE(again.console.empty());
    EXPECT_FALSE(again.notice);
    // A place that can be read but is no file (here a folder) is set aside like a damaged file.
    fs::remove(root / "cache" / "vantrel-calc");
    // rates.json becomes a folder, and load must rename that folder aside too.
    fs::create_directories(file());
    const auto loaded = RatesCache(folder).load();
    EXPECT_FALSE(loaded.rates);
    EXPECT_TRUE(loaded.notice);
    EXPECT_TRUE(fs::is_directory(folder / "rates.json.corrupt"));
}

// An absolute cache home gets vantrel-calc appended; a relative or null one falls back to
// home/.cache, and a relative or null home leaves no folder at all.
TEST(RatesCacheFolder, FollowsTheXdgCacheHome) {
    EXPECT_EQ(RatesCache::defaultFolder("/x/cache", "/home/a"), fs::path("/x/cache/vantrel-calc"));
    EXPECT_EQ(RatesCache::defaultFolder("relative", "/home/a"), fs::path("/home/a/.cache/vantrel-calc"));
    EXPECT_EQ(RatesCache::defaultFolder(nullptr, "/home/a"), fs::path("/home/a/.cache/vantrel-calc"));
    EXPECT_EQ(RatesCache::defaultFolder(nullptr, "home"), std::nullopt);
    EXPECT_EQ(RatesCache::defaultFolder(nullptr, nullptr), std::nullopt);
}

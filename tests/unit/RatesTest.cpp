// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/RatesParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using vantrel::RatesParser;
using vantrel::RatesUpdate;
using Kind = RatesUpdate::Kind;

namespace {

// Collects the codes in table order, so one comparison checks both which codes came through and
// their order; an empty table gives an empty list, matching the {} of the Keep and Failed cases.
std::vector<std::string> codesOf(const vantrel::UnitTable& table) {
    std::vector<std::string> codes;
    for (const auto& unit : table) codes.push_back(unit.code);
    return codes;
}

// The name becomes each instantiated test's suffix through the lambda at the end of the suite, so
// every name must be unique and contain only letters, digits or underscores.
struct BodyCase {
    const char* name;
    std::string body;
    Kind kind;
    std::vector<std::string> codes;  // the new table's codes in order; none unless replaced
};

class RatesBody : public testing::TestWithParam<BodyCase> {};

TEST_P(RatesBody, GivesTheExpectedUpdate) {
    const BodyCase& c = GetParam();
    const RatesUpdate update = RatesParser::read(c.body);
    EXPECT_EQ(update.kind, c.kind);
    EXPECT_EQ(codesOf(update.table), c.codes);
    // A failure text is expected exactly when the kind is Failed, so a Keep update must carry an
    // empty failure just as a Replace does.
    EXPECT_EQ(update.failure.empty(), c.kind != Kind::Failed);
}

// FactorsAreDollarsPerUnit also reads this body and indexes EUR at 2 and JPY at 3, so reordering
// its rates breaks that test.
const std::string kServiceBody =
    R"({"amount":1.0,"base":"USD","date":"2024-05-10","rates":{"AUD":1.5123,"EUR":0.92788,"JPY":155.74}})";

// USD always heads a replaced table, even when the body names no USD, and other codes follow in
// received order. A body that parses but has no rates object gives Keep. Only unparsable, too deep
// or too large bodies give Failed. "Huge" pads with kMaxBodyBytes characters, so the whole body
// exceeds the limit.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RatesBody,
    testing::Values(
        BodyCase{"Service", kServiceBody, Kind::Replace, {"USD", "AUD", "EUR", "JPY"}},
        BodyCase{"OrderAsReceived",
                 R"({"rates":{"ZAR":18,"AUD":1.5,"MXN":17}})",
                 Kind::Replace,
                 {"USD", "ZAR", "AUD", "MXN"}},
        BodyCase{"EmptyRates", R"({"rates":{}})", Kind::Replace, {"USD"}},
        BodyCase{"UsdMemberKeepsItsPlace", R"({"rates":{"EUR":0.9,"USD":2}})", Kind::Replace, {"USD", "EUR"}},
        BodyCase{"DuplicateCodeOnce",
                 R"({"rates":{"EUR":0.5,"GBP":0.8,"EUR":0.9}})",
                 Kind::Replace,
                 {"USD", "EUR", "GBP"}},
        BodyCase{"BracketsInStringsDoNotNest",
                 R"({"note":")" + std::string(5000, '[') + R"(\"{","rates":{"EUR":0.9}})",
                 Kind::Replace,
                 {"USD", "EUR"}},
        BodyCase{"NoRates", R"({"amount":1.0,"base":"USD"})", Kind::Keep, {}},
        BodyCase{"RatesNull", R"({"rates":null})", Kind::Keep, {}},
        BodyCase{"RatesFalse", R"({"rates":false})", Kind::Keep, {}},
        BodyCase{"RatesZero", R"({"rates":0.0})", Kind::Keep, {}},
        BodyCase{"RatesEmptyText", R"({"rates":""})", Kind::Keep, {}},
        BodyCase{"RatesList", R"({"rates":[1.5,0.9]})", Kind::Keep, {}},
        BodyCase{"RatesText", R"({"rates":"EUR"})", Kind::Keep, {}},
        BodyCase{"RatesTrue", R"({"rates":true})", Kind::Keep, {}},
        BodyCase{"TopLevelList", R"([{"rates":{"EUR":0.9}}])", Kind::Keep, {}},
        BodyCase{"ErrorStatusBodyWithRates",
                 R"({"message":"not found","rates":{"EUR":0.9}})",
                 Kind::Replace,
                 {"USD", "EUR"}},
        BodyCase{"Html", "<html><body>502 Bad Gateway</body></html>", Kind::Failed, {}},
        BodyCase{"Empty", "", Kind::Failed, {}},
        BodyCase{"Truncated", R"({"rates":{"EUR":0.9)", Kind::Failed, {}},
        BodyCase{"TrailingGarbage", R"({"rates":{}} x)", Kind::Failed, {}},
        BodyCase{"InvalidUtf8", "{\"rates\":{\"E\xff\":0.9}}", Kind::Failed, {}},
        BodyCase{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'), Kind::Failed, {}},
        BodyCase{"DeepNestingInsideRates",
                 R"({"rates":{"EUR":)" + std::string(70, '[') + std::string(70, ']') + "}}",
                 Kind::Failed,
                 {}},
        BodyCase{"Huge",
                 R"({"rates":{},"pad":")" + std::string(RatesParser::kMaxBodyBytes, 'x') + "\"}",
                 Kind::Failed,
                 {}}),
    [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// Each factor is 1 divided by the received rate, compared exactly. USD is 1 unless the body names
// it: "USD":2 gives 0.5. For a repeated code the last rate wins: EUR 0.25 gives 4, while
// DuplicateCodeOnce shows it keeps its first place.
TEST(RatesParser, FactorsAreDollarsPerUnit) {
    const RatesUpdate update = RatesParser::read(kServiceBody);
    ASSERT_EQ(update.kind, Kind::Replace);
    EXPECT_EQ(update.table[0].factor, 1);
    EXPECT_EQ(update.table[2].factor, 1 / 0.92788);
    EXPECT_EQ(update.table[3].factor, 1 / 155.74);
    EXPECT_EQ(RatesParser::read(R"({"rates":{"USD":2}})").table[0].factor, 0.5);
    EXPECT_EQ(RatesParser::read(R"({"rates":{"EUR":0.5,"EUR":0.25}})").table[1].factor, 4);
}

// The body opens with a code one byte over kMaxCodeBytes, then C0 to C59999, then USD last. The
// table is USD plus C0 through C998, kMaxCodes entries in all.
TEST(RatesParser, KeepsTheFirstThousandShortCodes) {
    // 60,000 codes fit in a body under 1 MiB; each would be a menu item in two menus.
    std::string body = R"({"rates":{")" + std::string(RatesParser::kMaxCodeBytes + 1, 'L') + R"(":2)";
    for (int i = 0; i < 60'000; ++i) body += ",\"C" + std::to_string(i) + "\":2";
    body += R"(,"USD":4}})";
    // Keeps the case about the code limit: a body at or over kMaxBodyBytes would fail instead and
    // test nothing here.
    ASSERT_LT(body.size(), RatesParser::kMaxBodyBytes);
    const RatesUpdate update = RatesParser::read(body);
    ASSERT_EQ(update.kind, Kind::Replace);
    ASSERT_EQ(update.table.size(), RatesParser::kMaxCodes);
    EXPECT_EQ(update.table.front().code, "USD");
    EXPECT_EQ(update.table.front().factor, 0.25);  // a late USD still sets the dollar's own rate
    EXPECT_EQ(update.table[1].code, "C0");         // the overlong code is left out
    EXPECT_EQ(update.table.back().code, "C998");
}

// Table positions 1 to 6 are TXT, NUL, OBJ, ZER, NEG and TNY. Text, null, an object, zero and a
// negative are not usable rates, and 1e-320 is so small that its reciprocal overflows to infinity;
// each keeps its slot with NaN.
TEST(RatesParser, UnusableRatesKeepTheirCodeWithNaNFactor) {
    // Never an infinite or negative factor: those would show as nonsense amounts instead of "0.00".
    const RatesUpdate update = RatesParser::read(
        R"({"rates":{"TXT":"1.5","NUL":null,"OBJ":{},"ZER":0,"NEG":-2,"TNY":1e-320,"BIG":1e308,"OK":4}})");
    ASSERT_EQ(update.kind, Kind::Replace);
    ASSERT_EQ(update.table.size(), 9u);
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_TRUE(std::isnan(update.table[i].factor)) << update.table[i].code;
    // 1e308 is large but its reciprocal 1e-308 is still finite, so BIG keeps a real factor.
    EXPECT_EQ(update.table[7].factor, 1e-308);
    EXPECT_EQ(update.table[8].factor, 0.25);
}

}  // namespace

// Only a text of the form YYYY-MM-DD, with month 01 to 12 and day 01 to 31, is taken as the date.
// Every other value leaves the date empty but never spoils the update, which stays Replace in each
// case.
TEST(RatesDate, OnlyAPlainDateTextIsTaken) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"("2026-12-15")", "2026-12-15"},
        {R"("1999-01-31")", "1999-01-31"},
        {R"("2026-13-01")", std::nullopt},
        {R"("2026-00-10")", std::nullopt},
        {R"("2026-12-32")", std::nullopt},
        {R"("2026-12-00")", std::nullopt},
        {R"("2026-1-15")", std::nullopt},
        {R"(" 2026-12-15")", std::nullopt},
        {R"("2026-12-15T00:00:00Z")", std::nullopt},
        {R"("2026/12/15")", std::nullopt},
        {R"("<b>2026</b>")", std::nullopt},
        {R"("2026-12-1\u0035")", "2026-12-15"},  // an escape in the JSON text is still the digit
        {R"("２０２６-12-15")", std::nullopt},   // digits of other scripts
        {R"(20261215)", std::nullopt},
        {R"(null)", std::nullopt},
        {R"(["2026-12-15"])", std::nullopt},
        {"\"" + std::string(100000, '9') + "\"", std::nullopt},
    };
    for (const auto& [date, expected] : cases) {
        const RatesUpdate update = RatesParser::read(R"({"date":)" + date + R"(,"rates":{"EUR":0.9}})");
        EXPECT_EQ(update.kind, Kind::Replace) << date;
        EXPECT_EQ(update.date, expected) << date;
    }
    // A body with no date member gives no date at all.
    EXPECT_FALSE(RatesParser::read(R"({"rates":{"EUR":0.9}})").date);
}

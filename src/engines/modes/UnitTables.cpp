// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/UnitTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace vantrel {

namespace {

// The category menu's order; each key here also names one entry of tables(), so every category
// listed has a fixed table.
constexpr std::array<UnitCategory, 14> kCategories{{
    {"angle", "Angle"},
    {"area", "Area"},
    {"currency", "Currency"},
    {"data", "Data"},
    {"energy", "Energy"},
    {"force", "Force"},
    {"length", "Length"},
    {"power", "Power"},
    {"pressure", "Pressure"},
    {"speed", "Speed"},
    {"temperature", "Temperature"},
    {"time", "Time"},
    {"volume", "Volume"},
    {"weight", "Weight"},
}};

// A category key with its units; fixedUnitTable finds a category's units by this key.
struct CategoryTable {
    std::string_view key;
    UnitTable units;
};

// Factors are kept exactly as published for this calculator (0.277778 for KM/H, 57.2958 for RAD, a
// 365-day year) so that results match the figures users compare against, not the ideal ratios.
const std::vector<CategoryTable>& tables() {
    // A function-local static: built on the first call and kept for the run, so the references
    // fixedUnitTable hands out stay valid. Each category has one unit with factor 1 as its base
    // (DEG, M², USD, B, J, N, M, W, PA, M/S, S, L, KG; all three temperatures).
    static const std::vector<CategoryTable> all{
        {"angle", {{"DEG", 1}, {"GRAD", 0.9}, {"RAD", 57.2958}}},
        {"area",
         {{"AC", 4046.86},
          {"FT\u00B2", 0.092903},
          {"HA", 10000},
          {"KM\u00B2", 1000000},
          {"MI\u00B2", 2589988.11},
          {"M\u00B2", 1}}},
        {"currency",
         {{"AUD", 0.665},
          {"CAD", 0.733},
          {"CHF", 1.095},
          {"CNY", 0.138},
          {"EUR", 1.082},
          {"GBP", 1.271},
          {"INR", 0.012},
          {"JPY", 0.00641},
          {"USD", 1}}},
        {"data", {{"B", 1}, {"GB", 1073741824}, {"KB", 1024}, {"MB", 1048576}, {"TB", 1099511627776}}},
        {"energy", {{"CAL", 4.184}, {"EV", 1.60218e-19}, {"J", 1}, {"WH", 3600}}},
        {"force", {{"KGF", 9.80665}, {"LBF", 4.44822}, {"N", 1}}},
        {"length", {{"CM", 0.01}, {"FT", 0.3048}, {"IN", 0.0254}, {"KM", 1000}, {"M", 1}, {"MI", 1609.34}}},
        {"power", {{"HP", 745.7}, {"KW", 1000}, {"W", 1}}},
        {"pressure", {{"ATM", 101325}, {"BAR", 100000}, {"PA", 1}, {"PSI", 6894.76}}},
        {"speed", {{"KM/H", 0.277778}, {"KNOT", 0.514444}, {"M/S", 1}, {"MPH", 0.44704}}},
        // Temperature converts by formula; the factors only mark the codes as known.
        {"temperature", {{"C", 1}, {"F", 1}, {"K", 1}}},
        {"time", {{"DAY", 86400}, {"HR", 3600}, {"MIN", 60}, {"S", 1}, {"WK", 604800}, {"YR", 31536000}}},
        {"volume",
         {{"CUP", 0.236588},
          {"GAL", 3.78541},
          {"L", 1},
          {"ML", 0.001},
          {"M\u00B3", 1000},
          {"PT", 0.473176},
          {"QT", 0.946353}}},
        {"weight", {{"G", 0.001}, {"KG", 1}, {"LB", 0.453592}, {"OZ", 0.0283495}}},
    };
    return all;
}

// UTF-8 to UTF-16 code units. A byte that does not start a complete sequence stands for itself, so any
// text gets a total order.
std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes expected after the lead: 3 for F0–F4, 2 for E0–EF, 1 for C2–DF, and 0
        // for ASCII, stray continuation bytes and C0/C1.
        const std::size_t extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
        // The mask keeps the lead's payload bits. For "é" (C3 A9) it gives 0x03, and the loop then
        // makes (0x03 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = lead & (0x7Fu >> extra);
        // i + extra is the index of the last continuation byte, so it must lie inside the text; a
        // lone byte (extra 0) never counts as complete.
        bool complete = extra > 0 && i + extra < text.size();
        for (std::size_t k = 1; complete && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            complete = (next & 0xC0u) == 0x80u;
            // Bits are gathered even when a byte turns out not to be a continuation; the
            // incomplete branch below discards cp.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!complete) {
            // The raw byte value becomes one code unit and only one byte is consumed, so the
            // following bytes are read afresh.
            units.push_back(static_cast<char16_t>(lead));
            ++i;
        } else if (cp >= 0x10000) {
            // Code points above the BMP become a surrogate pair. U+1F600 gives 0xF600, then 0xD800
            // + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FFu)));
            i += extra + 1;
        } else {
            units.push_back(static_cast<char16_t>(cp));
            i += extra + 1;
        }
    }
    return units;
}

}  // namespace

std::span<const UnitCategory> unitCategories() {
    return kCategories;
}

// Linear scan of the fourteen entries. The pointer is into the constexpr array, so it stays valid
// for the run; an unknown key gives nullptr.
const UnitCategory* findUnitCategory(std::string_view key) {
    for (const auto& category : kCategories)
        if (category.key == key) return &category;
    return nullptr;
}

const UnitTable& fixedUnitTable(std::string_view key) {
    // A static empty table, so the reference returned for an unknown key outlives the call.
    static const UnitTable empty;
    for (const auto& table : tables())
        if (table.key == key) return table.units;
    return empty;
}

// The first unit with that code. The pointer stays valid only while the table is not changed or
// reallocated.
const Unit* findUnit(const UnitTable& table, std::string_view code) {
    for (const auto& unit : table)
        if (unit.code == code) return &unit;
    return nullptr;
}

bool lessByUtf16(std::string_view a, std::string_view b) {
    // Both texts are converted on every call; unitMenuOrder converts each code once instead,
    // because a sort compares each code many times.
    return toUtf16(a) < toUtf16(b);
}

std::vector<std::string> unitMenuOrder(const UnitTable& table) {
    // Convert each code once; a refreshed currency table can hold many codes.
    std::vector<std::pair<std::u16string, const std::string*>> keyed;
    keyed.reserve(table.size());
    // The pointers refer into the caller's table, which outlives this call.
    for (const auto& unit : table) keyed.emplace_back(toUtf16(unit.code), &unit.code);
    // Lexicographic on UTF-16 units, with a prefix first. "²" (U+00B2) is above 'I' (0x49), so
    // "MI" < "MI²" < "M²". Codes that compare equal are the same text, so the unstable sort's
    // order among them does not show.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> codes;
    codes.reserve(keyed.size());
    for (const auto& [key, code] : keyed) codes.push_back(*code);
    return codes;
}

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyNames.h"

namespace vantrel {

namespace {

struct TrigKey {
    std::string_view value;
    std::string_view name;  // the function's own name; "Inverse " and the name in lower case with 2nd on
};

constexpr TrigKey kTrigKeys[] = {
    {"Math.sin(x)", "Sine"},
    {"Math.cos(x)", "Cosine"},
    {"Math.tan(x)", "Tangent"},
    {"Math.sinh(x)", "Hyperbolic sine"},
    {"Math.cosh(x)", "Hyperbolic cosine"},
    {"Math.tanh(x)", "Hyperbolic tangent"},
};

std::string inverseName(std::string_view name) {
    std::string lower(name);
    // Only the first letter is lowered, by ASCII arithmetic, so each name must start with an
    // uppercase A-Z letter. Example: "Hyperbolic sine" becomes "Inverse hyperbolic sine".
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return "Inverse " + lower;
}

}  // namespace

std::vector<ChangingKeyName> changingKeyNames(const State& state) {
    // Always eight entries: the six trigonometric keys in table order, then the angle-unit key,
    // then the 2nd key. The action and value views point at string literals.
    std::vector<ChangingKeyName> names;
    for (const TrigKey& key : kTrigKeys)
        names.push_back({"sciFunc", key.value, state.second ? inverseName(key.name) : std::string(key.name)});
    names.push_back({"toggleAngleUnit", "",
                     state.angleUnit == AngleUnit::Degrees ? "Angle unit: degrees" : "Angle unit: radians"});
    names.push_back({"toggleSecond", "", state.second ? "Second functions, on" : "Second functions, off"});
    return names;
}

std::vector<std::string> bitCellNames(std::string_view bits) {
    std::vector<std::string> names;
    names.reserve(bits.size());
    // Bits are numbered from the right end. For "101" the names are "Bit 2, set", "Bit 1, clear",
    // "Bit 0, set". Any character other than '1' counts as clear.
    for (std::size_t i = 0; i < bits.size(); ++i)
        names.push_back("Bit " + std::to_string(bits.size() - 1 - i) + (bits[i] == '1' ? ", set" : ", clear"));
    return names;
}

}  // namespace vantrel

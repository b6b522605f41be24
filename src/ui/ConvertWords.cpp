// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ConvertWords.h"

#include "engines/text/EntryText.h"

namespace vantrel {

std::string categoryTrigger(const ConvertView& view) {
    const UnitCategory* category = findUnitCategory(view.category);
    const std::string label = category ? std::string(category->label) : view.category;
    return view.updating ? label + " (Updating...)" : label;
}

std::string unitTrigger(const std::string& code) {
    return code.empty() ? "..." : code;
}

std::string inText(const ConvertView& view) {
    return displayText(view.amount) + " " + view.from;
}

std::string outText(const ConvertView& view) {
    return view.result + " " + view.to;
}

std::string ratesNote(const ConvertView& view) {
    if (!view.ratesFetched) return "Built-in rates";
    return view.ratesDate ? "Rates of " + *view.ratesDate : "Rates of an unknown date";
}

}  // namespace vantrel

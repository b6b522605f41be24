// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ConvertWords.h"

#include "engines/text/EntryText.h"
#include "ui/UnitNames.h"

namespace vantrel {

// An unknown category key has no entry, so the trigger shows the raw key rather than nothing.
std::string categoryTrigger(const ConvertView& view) {
    const UnitCategory* category = findUnitCategory(view.category);
    const std::string label = category ? std::string(category->label) : view.category;
    return view.updating ? label + " (Updating...)" : label;
}

std::string unitTrigger(const std::string& code) {
    return code.empty() ? "..." : code;
}

// The Category box's name never changes with the view, as its trigger text already says the
// category.
std::string selectBoxSpokenName(const ConvertView& view, SelectBox box) {
    const auto named = [](std::string_view label, const std::string& code) {
        return code.empty() ? std::string(label) : std::string(label) + ", " + spokenUnitName(code);
    };
    switch (box) {
        case SelectBox::From:
            return named("From unit", view.from);
        case SelectBox::To:
            return named("To unit", view.to);
        case SelectBox::Category:
            break;
    }
    return "Category";
}

// Only the amount goes through displayText, so an entered "3*4" reads "3×4"; the result in outText
// is written as stored.
std::string inText(const ConvertView& view) {
    return displayText(view.amount) + " " + view.from;
}

std::string outText(const ConvertView& view) {
    return view.result + " " + view.to;
}

// A running request outranks everything else, the offline mark included, so "Updating…" always
// stands alone.
std::string ratesNote(const ConvertView& view) {
    if (view.ratesRequestRunning) return "Updating…";
    std::string note;
    if (!view.ratesFetched) {
        note = "Built-in rates";
    } else {
        note = view.ratesDate ? "Rates of " + *view.ratesDate : "Rates of an unknown date";
        // A week's rates still serve; older ones say so, as prices may have moved since.
        if (view.ratesAgeDays && *view.ratesAgeDays > kRatesOldAfterDays)
            note += " · " + std::to_string(*view.ratesAgeDays) + " days old";
    }
    // The offline mark comes last, after any age, and applies to built-in rates too.
    return view.ratesOffline ? note + " · offline" : note;
}

}  // namespace vantrel

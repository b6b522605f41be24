// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitNames.h"

#include <map>

namespace vantrel {

namespace {

// Built once on the first call; keys and values view string literals, so they outlive every
// lookup. Codes are upper case and the lookup is exact, so "cm" is not found.
const std::map<std::string_view, std::string_view>& unitNames() {
    static const std::map<std::string_view, std::string_view> names = {
        {"DEG", "Degrees"}, {"GRAD", "Gradians"}, {"RAD", "Radians"},
        {"AC", "Acres"}, {"FT\u00B2", "Square feet"}, {"HA", "Hectares"}, {"KM\u00B2", "Square kilometres"},
        {"MI\u00B2", "Square miles"}, {"M\u00B2", "Square metres"},
        {"AUD", "Australian dollars"}, {"CAD", "Canadian dollars"}, {"CHF", "Swiss francs"},
        {"CNY", "Chinese yuan"}, {"EUR", "Euros"}, {"GBP", "British pounds"}, {"INR", "Indian rupees"},
        {"JPY", "Japanese yen"}, {"USD", "US dollars"},
        {"B", "Bytes"}, {"GB", "Gigabytes"}, {"KB", "Kilobytes"}, {"MB", "Megabytes"}, {"TB", "Terabytes"},
        {"CAL", "Calories"}, {"EV", "Electronvolts"}, {"J", "Joules"}, {"WH", "Watt-hours"},
        {"KGF", "Kilograms-force"}, {"LBF", "Pounds-force"}, {"N", "Newtons"},
        {"CM", "Centimetres"}, {"FT", "Feet"}, {"IN", "Inches"}, {"KM", "Kilometres"}, {"M", "Metres"},
        {"MI", "Miles"},
        {"HP", "Horsepower"}, {"KW", "Kilowatts"}, {"W", "Watts"},
        {"ATM", "Atmospheres"}, {"BAR", "Bars"}, {"PA", "Pascals"}, {"PSI", "Pounds per square inch"},
        {"KM/H", "Kilometres per hour"}, {"KNOT", "Knots"}, {"M/S", "Metres per second"},
        {"MPH", "Miles per hour"},
        {"C", "Degrees Celsius"}, {"F", "Degrees Fahrenheit"}, {"K", "Kelvins"},
        {"DAY", "Days"}, {"HR", "Hours"}, {"MIN", "Minutes"}, {"S", "Seconds"}, {"WK", "Weeks"},
        {"YR", "Years"},
        {"CUP", "Cups"}, {"GAL", "Gallons"}, {"L", "Litres"}, {"ML", "Millilitres"},
        {"M\u00B3", "Cubic metres"}, {"PT", "Pints"}, {"QT", "Quarts"},
        {"G", "Grams"}, {"KG", "Kilograms"}, {"LB", "Pounds"}, {"OZ", "Ounces"},
    };
    return names;
}

}  // namespace

// An unknown code, including an empty one, is returned as its own text, so the result is empty
// only when the code is.
std::string spokenUnitName(std::string_view code) {
    const auto found = unitNames().find(code);
    // Calls unitNames() twice; both calls return the same static map, so comparing against its end
    // is sound.
    return std::string(found != unitNames().end() ? found->second : code);
}

// Joins the result text, one space and the full name of the "to" unit: result "5" with to "KM"
// gives "5 Kilometres". The result text is used as the view holds it.
std::string spokenResult(const ConvertView& view) {
    return view.result + " " + spokenUnitName(view.to);
}

}  // namespace vantrel

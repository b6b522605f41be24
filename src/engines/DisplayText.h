#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// How the main display and the converter's IN row write an entry: "Math.PI" as "π", "Math.E" as "e", "*" as
// "×", "/" as "÷". Everything else stands as stored ("Math.random()", "%", "E", "Error").
std::string displayText(std::string_view input);

}  // namespace vantrel

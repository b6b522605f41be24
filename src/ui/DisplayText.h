#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The main display's text for an entry: "Math.PI" as "π", "Math.E" as "e", "*" as "×", "/" as "÷".
// Everything else stands as stored ("Math.random()", "%", "E", "Error").
std::string displayText(std::string_view input);

}  // namespace vantrel

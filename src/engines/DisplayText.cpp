#include "engines/DisplayText.h"

namespace vantrel {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result += to;
        start = at + from.size();
    }
    result.append(text, start);
    text = std::move(result);
}

}  // namespace

std::string displayText(std::string_view input) {
    std::string text(input);
    // The order matters: "Math.PI" goes before "Math.E" could eat its "Math."; the signs go last.
    replaceAll(text, "Math.PI", "\u03C0");
    replaceAll(text, "Math.E", "e");
    replaceAll(text, "*", "\u00D7");
    replaceAll(text, "/", "\u00F7");
    return text;
}

}  // namespace vantrel

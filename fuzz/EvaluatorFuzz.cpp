// libFuzzer target: any byte string through ExpressionEvaluator::evaluate. Besides the sanitizers' checks,
// the result must be deterministic (without Math.random) and its formatNumber text must evaluate and
// read back as the same number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engines/ExpressionEvaluator.h"
#include "engines/NumberForms.h"
#include "fuzz/FuzzCheck.h"

using vantrel::ExpressionEvaluator;
using namespace vantrel::fuzz;

namespace {

std::optional<double> evaluateOrAbort(std::string_view text) {
    try {
        return ExpressionEvaluator::evaluate(text);
    } catch (...) {
        fail("evaluate threw an exception");
    }
}

void checkResultReadsBack(double value) {
    std::string text = vantrel::formatNumber(value);
    if (value != value) {
        require(text == "NaN", "NaN is not written as NaN");
        return;
    }
    double expected = value == 0 ? 0.0 : value;  // -0 is written "0" and comes back as +0
    require(sameValue(vantrel::parseLeadingNumber(text), expected),
            "formatNumber text does not read back through parseLeadingNumber: " + describe(value));
    std::optional<double> again = evaluateOrAbort(text);
    require(again && sameValue(*again, expected),
            "formatNumber text does not evaluate back to the same number: " + describe(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<double> result = evaluateOrAbort(text);
    if (text.find("random") == std::string_view::npos) {
        std::optional<double> second = evaluateOrAbort(text);
        require(result.has_value() == second.has_value() && (!result || sameValue(*result, *second)),
                "evaluating the same text twice gave different outcomes");
    }
    if (result) checkResultReadsBack(*result);
    return 0;
}

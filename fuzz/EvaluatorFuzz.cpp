// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any byte string through ExpressionEvaluator::evaluate. Besides the sanitizers' checks,
// the result must be deterministic (without Math.random), its formatNumber text must evaluate and read
// back as the same number, and the text compiled with x as its variable must give, for a few values,
// what the text with each value written in place of x gives (the graph relies on that). A failure always
// carries its reason, and only a failure does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/text/NumberForms.h"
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

std::string substituted(std::string_view text, double value) {
    std::string written;
    for (char c : text) {
        if (c == 'x' || c == 'X')
            written += "(" + vantrel::formatNumber(value) + ")";
        else
            written += c;
    }
    return written;
}

void checkCompiledAgrees(std::string_view text) {
    if (text.find("random") != std::string_view::npos || text.size() > 512) return;
    const vantrel::CompiledExpression program = ExpressionEvaluator::compile(text, 'x');
    for (double value : {0.0, -0.0, 2.5, -7.0, 1e300}) {
        const std::optional<double> compiled = program.evaluate(value);
        const std::optional<double> written = evaluateOrAbort(substituted(text, value));
        require(compiled.has_value() == written.has_value() && (!written || sameValue(*compiled, *written)),
                "the compiled text disagrees with the written-out text at " + describe(value));
    }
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
    const ExpressionEvaluator::Outcome explained = ExpressionEvaluator::evaluateExplained(text);
    require(explained.value.has_value() != explained.failure.has_value(),
            "an outcome must hold either a value or the reason it has none");
    require(explained.value.has_value() == result.has_value(), "evaluateExplained disagrees with evaluate");
    if (result) checkResultReadsBack(*result);
    checkCompiledAgrees(text);
    return 0;
}

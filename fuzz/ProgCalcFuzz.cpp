// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any byte string through Programming mode's exact evaluation and its whole = in every
// base. Besides the sanitizers' checks: the exact evaluation accepts exactly the texts the double
// evaluator accepts (one grammar), its outcome is deterministic (without Math.random), and no value
// outgrows the size bound.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engines/expression/ExpressionEvaluator.h"
#include "engines/modes/ProgCalculation.h"
#include "engines/expression/ProgEvaluation.h"
#include "fuzz/FuzzCheck.h"

using namespace vantrel::fuzz;
namespace prog = vantrel::prog;

namespace {

constexpr std::string_view kNotAnExpression = "the entry is not a valid expression";

prog::ExactOutcome exactOrAbort(std::string_view text) {
    try {
        return prog::evaluateExact(text);
    } catch (...) {
        fail("evaluateExact threw an exception");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const prog::ExactOutcome exact = exactOrAbort(text);
    const bool readable = vantrel::ExpressionEvaluator::compile(text, '\0').readable();
    require(readable == (exact.value.has_value() || exact.error != kNotAnExpression),
            "the exact evaluation and the double evaluator disagree on the grammar: " + exact.error);
    if (exact.value) {
        require(mpz_sizeinbase(exact.value->get_num_mpz_t(), 2) <= prog::kMaxValueBits &&
                    mpz_sizeinbase(exact.value->get_den_mpz_t(), 2) <= prog::kMaxValueBits,
                "a result outgrew the size bound");
    }
    if (text.find("random") == std::string_view::npos) {
        const prog::ExactOutcome again = exactOrAbort(text);
        require(again.value == exact.value && again.error == exact.error,
                "evaluating the same text twice gave different outcomes");
    }
    for (int base : {8, 10, 16}) {
        try {
            const prog::CalcOutcome outcome = prog::calculateEntry(text, base);
            require(outcome.value.has_value() != !outcome.error.empty(),
                    "an outcome is neither value nor error");
        } catch (...) {
            fail("calculateEntry threw an exception");
        }
    }
    return 0;
}

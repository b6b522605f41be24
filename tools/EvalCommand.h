// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// One line of the vantrel-eval protocol in, one line of answer out (without the line feed):
//   an expression            -> its value as formatNumber writes it, or "failure"
//   :number X                -> formatNumber(X)
//   :fixed D X               -> formatFixed(X, D)
//   :precision P X           -> formatPrecision(X, P)
//   :exponential D X         -> formatExponential(X, D)
//   :parse T                 -> formatNumber(parseLeadingNumber(T)), T being everything after ":parse "
//   :trim T                  -> trimFractionZeros(T)
//   :why E                   -> E's value, or "failure: " and the reason E is not an expression
//   :help                    -> one line listing the commands
// X is read exactly (std::from_chars, independent of the code under test) and may also be NaN, Infinity,
// -Infinity or -0. A malformed command answers with a line starting "error:". Never throws.
std::string answerEvalLine(std::string_view line);

// The :help answer, also shown by the interactive calculator on start.
std::string_view evalCommandSummary();

}  // namespace vantrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Turns the formula typed into the graph field into the expression language: "2x" -> "2*x",
// "^" -> "**", sin( cos( tan( and their inverses asin( ... atanh( -> Math.*, log( -> Math.log10(,
// ln( -> Math.log(, pi -> Math.PI, e -> Math.E. The rewriting is purely textual and ignores letter case,
// so it also reaches inside longer words (exp( loses its e). The variable letters are left for the sampler.
class GraphRewriter {
  public:
    static std::string rewrite(std::string_view formula);
};

}  // namespace vantrel

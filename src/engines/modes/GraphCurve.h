// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engines/expression/CompiledExpression.h"
#include "engines/modes/Drawing.h"
#include "engines/modes/GraphViewport.h"

namespace vantrel {

// One formula read for plotting: y as a formula in x, or x as a formula in y when its left side reads
// "x" (any case, blanks around it).
class GraphFormula {
  public:
    static constexpr double kSurfaceSize = 300;
    static constexpr int kLastStep = 300;  // samples 0..300

    GraphFormula(std::string_view left, std::string_view right);

    bool xFunction() const { return xFunction_; }
    // The formula's value where its variable is variable; none when it fails or is not finite.
    std::optional<double> at(double variable) const;

    // The variable's value at sample step p: x from the left edge for a y-formula, y from the top edge for
    // an x-formula.
    double sampleVariable(int p, const GraphBounds& b) const;
    // The step whose sample lies nearest to variable, within 0..kLastStep.
    int nearestStep(double variable, const GraphBounds& b) const;
    // Where the point (variable, its value) lies on the surface.
    Point surfacePoint(double variable, double value, const GraphBounds& b) const;

    // The curve as pieces of joined points. The pen lifts at a failed or infinite sample, at a sample
    // whose place overflows, and where two neighbours leave the surface on opposite edges while the value
    // between them does not lie between theirs: a pole (tan, 1/x), not a steep stretch.
    std::vector<std::vector<Point>> sample(const GraphBounds& b) const;

  private:
    bool xFunction_;
    CompiledExpression compiled_;
};

// "x" on the left (any case, blanks around it) makes the formula give x for each y.
bool isXFunction(std::string_view left);

}  // namespace vantrel

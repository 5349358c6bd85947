// How a graph document names its curves: the display name of the plot's
// channels, of the legend, of the selection dialogs and of the text export.
#pragma once

#include <array>
#include <string>

#include "grph_mes.h"
#include "regional.h"

namespace quillet::graphs {

// Title ":" kind ":" date ":" verdict; the date is a blank for a curve
// without time stamp, the verdict "PASS" or "FAIL" with "*" near the
// measurement uncertainty, a blank when the curve has none.
std::string curveDisplayName(const model::CGrphMes &curve, const Regional &regional);

// A display name in the columns of the curve selection: site or standard,
// name, pair, measurement, date. The title's first two fields are the site
// (or standard) and the name, the rest of it the pair.
using CurveColumns = std::array<std::string, 5>;
CurveColumns curveColumns(const std::string &displayName);

}  // namespace quillet::graphs

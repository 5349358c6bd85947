// "D&elete curves...": the curves chosen in dialog 110 leave the document,
// never all of them, and the plot's slots follow the renumbering.
#pragma once

#include <string>
#include <vector>

#include "graph_file.h"
#include "plot_model.h"
#include "regional.h"

namespace quillet::graphs {

// The lines of dialog 110: each curve's number (from 1, three digits), a
// tab, its display name, a tab.
std::vector<std::string> deletionLines(const model::GraphFile &file, const Regional &regional);
// The curve index a line of dialog 110 names.
int curveOfDeletionLine(const std::string &line);

// Removes the curves of the given indexes (any order, repeats ignored).
// False, and nothing removed, when that would leave no curve.
bool deleteCurves(model::GraphFile &file, std::vector<int> indexes);

// What the plot's slots show once the curves `deleted` (indexes, any
// order, repeats ignored) are gone: a slot showing one of them is dropped,
// later curves move down, each slot keeps its scale.
std::vector<plot::ChannelChoice> choicesAfterDeletion(const std::vector<plot::ChannelChoice> &shown,
                                                      std::vector<int> deleted);

}  // namespace quillet::graphs

// "D&elete curves...": the curves chosen in dialog 110 leave the document,
// never all of them, and the plot's slots follow the renumbering.
#pragma once

#include <string>
#include <vector>

#include "graph_file.h"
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

// The channels the plot's slots show once curve `deleted` is gone: a
// slot showing it is dropped, later curves move down by one.
std::vector<int> channelsAfterDeletion(const std::vector<int> &channels, int deleted);

}  // namespace quillet::graphs

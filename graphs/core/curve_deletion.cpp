/*
 * Supports deleting curves from a graph document: numbered lines for the deletion dialog, a curve
 * index read back from a chosen line, removal of curves by index, and renumbering of the plot's
 * channel choices to match. deleteCurves and choicesAfterDeletion each sort their index list and
 * drop repeats themselves, so callers may pass the dialog's choices unordered.
 */
#include "curve_deletion.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "graph_curves.h"

namespace quillet::graphs {

std::vector<std::string> deletionLines(const model::GraphFile &file, const Regional &regional) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file.curves.size(); ++i) {
        char number[16];
        // Curve 7 gives "007"; past 999 the number simply takes more digits.
        std::snprintf(number, sizeof number, "%03d", static_cast<int>(i + 1));
        lines.push_back(std::string(number) + "\t" + curveDisplayName(file.curves[i], regional) + "\t");
    }
    return lines;
}

int curveOfDeletionLine(const std::string &line) {
    int number = 0;
    // Reads at most three leading digits: "012\tname" gives 12, so index 11; a line that does not
    // start with a digit gives -1.
    for (std::size_t i = 0; i < 3 && i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        number = number * 10 + (line[i] - '0');
    return number - 1;
}

bool deleteCurves(model::GraphFile &file, std::vector<int> indexes) {
    const int count = static_cast<int>(file.curves.size());
    // Out-of-range indexes are dropped first, so they neither count toward deleting every curve
    // nor reach erase.
    std::erase_if(indexes, [count](int i) { return i < 0 || i >= count; });
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // With three curves, {0,1,2} or {2,0,1,1} returns false and nothing is erased.
    if (static_cast<int>(indexes.size()) >= count) return false;
    // Descending order keeps each later erase from shifting the indexes still to be removed.
    for (int index : indexes) file.curves.erase(file.curves.begin() + index);  // from the last one
    return true;
}

std::vector<plot::ChannelChoice> choicesAfterDeletion(const std::vector<plot::ChannelChoice> &shown,
                                                      std::vector<int> deleted) {
    std::sort(deleted.begin(), deleted.end());
    deleted.erase(std::unique(deleted.begin(), deleted.end()), deleted.end());
    std::vector<plot::ChannelChoice> kept;
    for (const plot::ChannelChoice &choice : shown) {
        if (std::find(deleted.begin(), deleted.end(), choice.channel) != deleted.end()) continue;
        // Each kept channel moves down by the number of deleted curves below it: deleting {1,3}
        // drops channels 1 and 3, maps 2 to 1 and 4 to 2.
        const auto below = std::count_if(deleted.begin(), deleted.end(), [&](int d) { return d < choice.channel; });
        kept.push_back({choice.channel - static_cast<int>(below), choice.scale});
    }
    return kept;
}

}  // namespace quillet::graphs

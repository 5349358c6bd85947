/*
 * Builds a curve's colon-separated display name from its title, kind, date and verdict, and splits
 * such a name back into five selection columns. The split counts the kind, date and verdict fields
 * from the end, since the title itself may contain colons.
 */
#include "graph_curves.h"

#include <algorithm>
#include <vector>

#include "measure_kind.h"
#include "quillet_strings.h"
#include "test_time.h"

namespace quillet::graphs {

std::string curveDisplayName(const model::CGrphMes &curve, const Regional &regional) {
    std::string name = curve.title + ":" + std::string(model::kindName(curve.kind, model::NameForm::Short)) + ":";
    if (curve.timeStamp == 0) {
        name += " ";
    } else {
        const std::string text = model::testTimeText(curve.timeStamp, model::TimeForm::DateAndTime, regional);
        // Keeps the text up to the first space, the date part; without a space the whole text is
        // kept.
        name += text.substr(0, text.find(' '));
    }
    name += ":";
    const int verdict = curve.verdictCode;
    if (verdict < 0 || verdict > 3) {
        name += " ";
    } else {
        // Verdict codes 0 and 1 give FAIL, 2 and 3 give PASS, and 1 and 2 also get "*".
        name += resourceString(verdict >= 2 ? ids::kPass : ids::kFail);
        if (verdict == 1 || verdict == 2) name += "*";
    }
    return name;
}

CurveColumns curveColumns(const std::string &displayName) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon; (colon = displayName.find(':', start)) != std::string::npos; start = colon + 1)
        fields.push_back(displayName.substr(start, colon - start));
    fields.push_back(displayName.substr(start));
    // The last three fields are the kind, the date and the verdict.
    CurveColumns columns;
    const std::size_t titleFields = fields.size() >= 3 ? fields.size() - 3 : 0;
    for (std::size_t i = 0; i < titleFields; ++i) {
        // Title fields 0 and 1 fill columns 0 and 1; every later title field goes into column 2,
        // joined by ":" from the fourth on: "S:N:A:B:kind:date:v" gives "S", "N", "A:B".
        std::string &column = columns[std::min<std::size_t>(i, 2)];
        column += (i > 2 ? ":" : "") + fields[i];
    }
    // Column 3 takes the kind and column 4 the date; the verdict gets no column. With fewer than
    // three fields there are no title fields, so the first field is taken as the kind.
    if (titleFields < fields.size()) columns[3] = fields[titleFields];
    if (titleFields + 1 < fields.size()) columns[4] = fields[titleFields + 1];
    return columns;
}

}  // namespace quillet::graphs

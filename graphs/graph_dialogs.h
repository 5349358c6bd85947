// The dialogs of a graph window: the curve selection (111) and the curves
// to delete (110).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "plot_dialogs.h"
#include "user_interaction.h"

class QListWidget;

namespace quillet::graphs {

// Dialog 111: the available curves under the columns Nr, Site or Standard,
// Name, Pair, Meas. and Date; no title or comment fields.
ChannelDialogLayout curveSelectLayout(const plot::PlotDocument &document);

// Dialog 110: one line per curve; OK refuses an empty choice and a choice
// of every curve.
class CDeleteCurvesDlg : public QDialog {
    Q_OBJECT
public:
    CDeleteCurvesDlg(const std::vector<std::string> &lines, UserPrompt &prompt, QWidget *parent = nullptr);

    QListWidget *list() const { return list_; }
    // The curves chosen, in list order; valid once the dialog ended with OK.
    const std::vector<int> &chosen() const { return chosen_; }
    void accept() override;

private:
    void warn(int text);

    UserPrompt &prompt_;
    QListWidget *list_;
    std::vector<int> chosen_;
};

}  // namespace quillet::graphs

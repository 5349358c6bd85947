/*
 * Builds the graph document's curve dialogs. curveSelectLayout describes the selection dialog's
 * texts and column widths and formats each channel's line from its display name. CDeleteCurvesDlg
 * lists the lines made by deletionLines, allows several to be selected, and on OK stores their
 * curve indexes in chosen_. Text from the document is converted from cp1252 to UTF-8 before it is
 * shown.
 */
#include "graph_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "curve_deletion.h"
#include "graph_curves.h"
#include "quillet_strings.h"
#include "tab_stop_delegate.h"
#include "tester_text.h"

namespace quillet::graphs {
namespace {

QString fromTester(const std::string &text) { return QString::fromStdString(cp1252ToUtf8(text)); }

}  // namespace

ChannelDialogLayout curveSelectLayout(const plot::PlotDocument &document) {
    ChannelDialogLayout layout;
    layout.title = QObject::tr("Select curves to be represented");
    layout.availableLabel = QObject::tr("&Available curves");
    layout.selectedLabel = QObject::tr("&Curves to be represented");
    layout.removeText = QObject::tr("&Remove");
    layout.columns = {QObject::tr("Nr"),   QObject::tr("Site or Standard"), QObject::tr("Name"),
                      QObject::tr("Pair"), QObject::tr("Meas."),            QObject::tr("Date")};
    layout.columnChars = {5, 24, 10, 9, 9};
    layout.titleAndComment = false;
    // Captures document by reference, so the layout must not outlive it; channel 0 gives "1" then
    // the five curveColumns fields, all joined by tabs.
    layout.availableLine = [&document](int channel) {
        QStringList fields{QString::number(channel + 1)};
        for (const std::string &column : curveColumns(document.GetDocVoieMnemo(channel))) fields << fromTester(column);
        return fields.join('\t');
    };
    return layout;
}

CDeleteCurvesDlg::CDeleteCurvesDlg(const std::vector<std::string> &lines, UserPrompt &prompt, QWidget *parent)
    : QDialog(parent), prompt_(prompt), list_(new QListWidget(this)) {
    setWindowTitle(tr("Select curves to be deleted from the document"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int unit = fontMetrics().averageCharWidth();
    // One tab stop five average characters wide puts the names in a column after the three-digit
    // number.
    list_->setItemDelegate(new TabStopDelegate({unit * 5}, list_));
    list_->setMinimumWidth(unit * 70);
    for (const std::string &line : lines) {
        auto *item = new QListWidgetItem(fromTester(line), list_);
        // The curve index is parsed from the unconverted line and stored as item data, so chosen_
        // holds curve indexes rather than row numbers.
        item->setData(Qt::UserRole, curveOfDeletionLine(line));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click goes through accept, so it is checked the same way as OK.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("&Curves:"), this);
    label->setBuddy(list_);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void CDeleteCurvesDlg::accept() {
    // Rebuilt on every attempt, so a refused try leaves nothing stale.
    chosen_.clear();
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) chosen_.push_back(list_->item(row)->data(Qt::UserRole).toInt());
    }
    if (chosen_.empty()) return warn(ids::kNoSelection);
    // Selecting every line is refused here with a warning and the dialog stays open, matching
    // deleteCurves, which never removes the last curve.
    if (static_cast<int>(chosen_.size()) == list_->count()) return warn(ids::kFullDeletingNotAllowed);
    QDialog::accept();
}

void CDeleteCurvesDlg::warn(int text) {
    // Shown through the UserPrompt given to the constructor, under the application title, with an
    // exclamation icon and an OK button.
    prompt_.show(resourceString(ids::kAppTitle), resourceString(text), MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace quillet::graphs

/*
 * Builds the plot's dialogs: channel selection, title and comment, scales, and the copy choice.
 * Each dialog is filled from the plot model or state when built and holds the user's edits in its
 * own members. It checks them in accept() and, after a warning, stays open on a bad entry. The
 * caller reads the results (title(), comments, choices, window, flags) after exec() returned
 * Accepted. Warnings go through the prompt a caller set, otherwise through message boxes on
 * screen.
 */
#include "plot_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "message_prompt.h"
#include "tab_stop_delegate.h"
#include "plot_format.h"
#include "plot_texts.h"
#include "quillet_strings.h"
#include "validating_edit.h"

namespace quillet {
namespace {

QDialogButtonBox *okCancel(QDialog *dialog) {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The buttons are children of the dialog, which deletes them. OK runs the dialog's own
    // accept() override, where the checks live.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QString commentText(const std::vector<std::string> &lines) {
    QStringList text;
    for (const auto &line : lines) text << QString::fromStdString(line);
    return text.join('\n');
}

// Any scale other than 2 is marked (1).
QString scaleMark(int scale) { return scale == 2 ? QStringLiteral("\t(2)") : QStringLiteral("\t(1)"); }

}  // namespace

void PlotDialog::warn(const std::string &text) {
    QtUserPrompt screen(this);
    // Without a set prompt, a screen prompt is built on the stack for this one message.
    UserPrompt &prompt = prompt_ ? *prompt_ : static_cast<UserPrompt &>(screen);
    prompt.show(appTitle().toStdString(), text, MessageIcon::Exclamation, MessageButtons::Ok);
}

bool readCommentLines(const QPlainTextEdit &edit, std::vector<std::string> &lines) {
    lines.clear();
    // Trailing newlines are dropped so that a final Enter adds no empty line, while inner empty
    // lines stay. Example: a, a blank line, b, then two newlines gives three lines: a, an empty
    // one, and b.
    QString text = edit.toPlainText();
    while (text.endsWith('\n')) text.chop(1);
    if (text.isEmpty()) return true;
    for (const QString &line : text.split('\n')) lines.push_back(line.toStdString());
    // The lines are filled even when there are too many. The false result lets accept() warn and
    // keep the dialog open.
    return lines.size() <= static_cast<std::size_t>(plot::kCommentLineCount);
}

CChannelSelectDlg::CChannelSelectDlg(const plot::PlotModel &model, const ChannelDialogLayout &layout,
                                     QWidget *parent)
    : PlotDialog(parent), document_(model.document()) {
    setWindowTitle(layout.title);
    available_ = new QListWidget(this);
    available_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    selected_ = new QListWidget(this);
    selected_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const plot::ChannelChoice &channel : model.availableChannels()) {
        // The layout's formatter writes the available line when one is given, otherwise the
        // channel's mnemonic is used. The channel number rides in UserRole for addSelected to read
        // back.
        const QString line = layout.availableLine ? layout.availableLine(channel.channel)
                                                  : QString::fromStdString(document_.GetDocVoieMnemo(channel.channel));
        auto *item = new QListWidgetItem(line, available_);
        item->setData(Qt::UserRole, channel.channel);
    }
    const plot::PlotState &state = model.state();
    keptTitle_ = state.title;
    comments_ = state.comments;
    // The selected list starts from the filled slots, with their names and scales, and chosen_
    // gets one entry per row. addChoice and removeSelected keep row i of the list and chosen_[i]
    // in step.
    for (int s = 0; s < state.filledCount(); ++s) {
        const plot::CurveSlot &slot = state.curves[static_cast<std::size_t>(s)];
        addChoice({slot.channel, slot.scale}, slot.name);
    }
    auto *scale1 = new QPushButton(tr("Scale &1"), this);
    auto *scale2 = new QPushButton(tr("Scale &2"), this);
    auto *remove = new QPushButton(layout.removeText, this);
    connect(scale1, &QPushButton::clicked, this, [this] { addSelected(1); });
    connect(scale2, &QPushButton::clicked, this, [this] { addSelected(2); });
    connect(remove, &QPushButton::clicked, this, &CChannelSelectDlg::removeSelected);

    auto *grid = new QGridLayout(this);
    auto *availableLabel = new QLabel(layout.availableLabel, this);
    availableLabel->setBuddy(available_);
    auto *selectedLabel = new QLabel(layout.selectedLabel, this);
    selectedLabel->setBuddy(selected_);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(selectedLabel, 0, 2);
    auto *availableColumn = new QVBoxLayout;
    availableColumn->setSpacing(0);
    if (!layout.columns.isEmpty()) availableColumn->addWidget(columnHeader(layout));
    availableColumn->addWidget(available_);
    grid->addLayout(availableColumn, 1, 0);
    auto *middle = new QVBoxLayout;
    middle->addWidget(scale1);
    middle->addWidget(scale2);
    middle->addWidget(remove);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(selected_, 1, 2);
    // Without these fields, title() returns the kept title and accept() leaves comments_ as the
    // state's comments.
    if (layout.titleAndComment) {
        title_ = new QLineEdit(QString::fromStdString(state.title), this);
        comment_ = new QPlainTextEdit(commentText(state.comments), this);
        comment_->setMaximumHeight(90);
        auto *form = new QFormLayout;
        form->addRow(tr("Representation &Title:"), title_);
        form->addRow(tr("&Comment:"), comment_);
        grid->addLayout(form, 2, 0, 1, 3);
    }
    grid->addWidget(okCancel(this), 3, 0, 1, 3);
}

// The column headers over the available list: a line drawn at the same
// tab stops as the list's lines.
QWidget *CChannelSelectDlg::columnHeader(const ChannelDialogLayout &layout) {
    const int unit = fontMetrics().averageCharWidth();
    QList<int> stops;
    int at = 0;
    // Stops are cumulative. With a 7-pixel unit and columnChars 10 and 6 they are 70 and 112, and
    // the available list is then at least 112 + 84 = 196 pixels wide.
    for (const int chars : layout.columnChars) stops.append(at += unit * chars);
    auto *header = new QListWidget(this);
    header->addItem(layout.columns.join('\t'));
    header->setSelectionMode(QAbstractItemView::NoSelection);
    header->setFocusPolicy(Qt::NoFocus);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header is one row high plus both frames, so it shows its single line and nothing more.
    header->setFixedHeight(header->sizeHintForRow(0) + 2 * header->frameWidth());
    // The header and the available list share the same stops, so the header's tab-separated names
    // line up over the list's columns.
    header->setItemDelegate(new TabStopDelegate(stops, header));
    available_->setItemDelegate(new TabStopDelegate(stops, available_));
    available_->setMinimumWidth(at + unit * 12);
    selected_->setMinimumWidth(unit * 40);
    return header;
}

void CChannelSelectDlg::addChoice(plot::ChannelChoice choice, const std::string &name) {
    chosen_.push_back(choice);
    new QListWidgetItem(QString::fromStdString(name) + scaleMark(choice.scale), selected_);
}

void CChannelSelectDlg::addSelected(int scale) {
    for (int row = 0; row < available_->count(); ++row) {
        QListWidgetItem *item = available_->item(row);
        if (!item->isSelected()) continue;
        // Rows are added in list order until kSlotCount choices exist, and the rows added before
        // the limit stay chosen. Nothing compares against the channels already chosen, so one
        // channel may be chosen again, for example on the other scale.
        if (chosen_.size() >= static_cast<std::size_t>(plot::kSlotCount)) {
            warn(formatResource(plot::texts::kChannelsMax, std::to_string(plot::kSlotCount)));
            return;
        }
        const int channel = item->data(Qt::UserRole).toInt();
        addChoice({channel, scale}, document_.GetDocVoieMnemo(channel));
    }
}

void CChannelSelectDlg::removeSelected() {
    // The loop runs backwards so that erasing a row does not shift the rows still to be checked,
    // and the same index stays valid in chosen_.
    for (int row = selected_->count() - 1; row >= 0; --row) {
        if (!selected_->item(row)->isSelected()) continue;
        delete selected_->takeItem(row);
        chosen_.erase(chosen_.begin() + row);
    }
}

std::string CChannelSelectDlg::title() const { return title_ ? title_->text().toStdString() : keptTitle_; }

void CChannelSelectDlg::accept() {
    // This check runs only when the comment box exists. On too many lines the dialog stays open
    // with the focus on the comment.
    if (comment_ && !readCommentLines(*comment_, comments_)) {
        warn(formatResource(plot::texts::kCommentLinesMax, std::to_string(plot::kCommentLineCount)));
        comment_->setFocus();
        return;
    }
    QDialog::accept();
}

CPlotTitleDlg::CPlotTitleDlg(const plot::PlotState &state, QWidget *parent) : PlotDialog(parent) {
    setWindowTitle(tr("Define Representation Title"));
    title_ = new QLineEdit(QString::fromStdString(state.title), this);
    comment_ = new QPlainTextEdit(commentText(state.comments), this);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Representation &Title:"), title_);
    form->addRow(tr("&Comment:"), comment_);
    form->addRow(okCancel(this));
}

std::string CPlotTitleDlg::title() const { return title_->text().toStdString(); }

void CPlotTitleDlg::accept() {
    if (!readCommentLines(*comment_, comments_)) {
        warn(formatResource(plot::texts::kCommentLinesMax, std::to_string(plot::kCommentLineCount)));
        comment_->setFocus();
        return;
    }
    QDialog::accept();
}

CSetScalesDlg::CSetScalesDlg(const plot::PlotModel &model, QWidget *parent)
    : PlotDialog(parent), format_(model.format()), twoScales_(model.state().twoScales),
      dates_(model.state().dateAbscissa && model.state().abscissaCurve < 0) {
    setWindowTitle(tr("Set Scales"));
    window_ = model.scalesForDialog();
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Min."), this), 0, 1);
    grid->addWidget(new QLabel(tr("Max."), this), 0, 2);
    const QString names[3] = {dates_ ? tr("&Date (JJ/MM/AA HH:MM:SS)") : tr("&X"),
                              tr("Y Scale &1"), tr("Y Scale &2")};
    const plot::Range ranges[3] = {window_.x, window_.y1, window_.y2};
    // Rows 1 and 2 are X and Y scale 1. Row 3, for Y scale 2, is built only with two scales.
    for (int axis = 0; axis < (twoScales_ ? 3 : 2); ++axis) {
        auto *label = new QLabel(names[axis], this);
        grid->addWidget(label, axis + 1, 0);
        for (int end = 0; end < 2; ++end) {
            const double value = end == 0 ? ranges[axis].minimum : ranges[axis].maximum;
            if (axis == 0 && dates_) {
                auto *edit = new CDateEdit(-2147483647.0, 2147483647.0, this);
                const plot::DateText text = plot::formatDate(value);
                edit->setText(QString::fromStdString(text.date + ' ' + text.time));
                fields_[axis][end] = edit;
            } else {
                auto *edit = new CRealEdit(format_, -1.7976931348623157e308, 1.7976931348623157e308, this);
                edit->setValue(value);
                fields_[axis][end] = edit;
            }
            grid->addWidget(fields_[axis][end], axis + 1, end + 1);
        }
        label->setBuddy(fields_[axis][0]);
    }
    grid->addWidget(okCancel(this), 4, 0, 1, 3);
}

void CSetScalesDlg::setPrompt(UserPrompt *prompt) {
    PlotDialog::setPrompt(prompt);
    for (auto &axis : fields_) {
        for (CValidatingEdit *field : axis) {
            // Axes whose fields were not built, such as Y scale 2 with one scale, are skipped.
            if (field) field->setPrompt(prompt);
        }
    }
}

void CSetScalesDlg::accept() {
    plot::Range *ranges[3] = {&window_.x, &window_.y1, &window_.y2};
    for (int axis = 0; axis < (twoScales_ ? 3 : 2); ++axis) {
        double low = 0, high = 0;
        // A field that fails its own check keeps the dialog open.
        if (!readField(axis, 0, low) || !readField(axis, 1, high)) return;
        // The minimum must be strictly below the maximum, so 5 to 5 is refused. Axes before a
        // refused one are already written into window_, but the caller reads window() only after
        // acceptance.
        if (!(low < high)) {
            warn(std::string(resourceString(plot::texts::kMinBelowMax)) + " (" + resourceString(plot::texts::kMinField) + ")");
            fields_[axis][0]->setFocus();
            return;
        }
        *ranges[axis] = {low, high};
    }
    QDialog::accept();
}

bool CSetScalesDlg::readField(int axis, int end, double &value) const {
    // The cast follows the same condition the constructor used to choose the edit type, so the two
    // must change together.
    if (axis == 0 && dates_) return static_cast<CDateEdit *>(fields_[axis][end])->check(value);
    return static_cast<CRealEdit *>(fields_[axis][end])->check(value);
}

CCopyDlg::CCopyDlg(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Copying..."));
    graphicOnly_ = new QRadioButton(tr("&Graphic only"), this);
    legendOnly_ = new QRadioButton(tr("&Legend only"), this);
    both_ = new QRadioButton(tr("&Both"), this);
    // Both is the default, so OK without a choice copies the graphic and the legend.
    both_->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(graphicOnly_);
    layout->addWidget(legendOnly_);
    layout->addWidget(both_);
    layout->addWidget(okCancel(this));
}

// Each flag is the negation of the other single choice, so the three exclusive buttons give
// graphic, legend or both, never neither.
bool CCopyDlg::graphic() const { return !legendOnly_->isChecked(); }
bool CCopyDlg::legend() const { return !graphicOnly_->isChecked(); }

// Passing neither flag checks legend only, because the graphic test fails first.
void CCopyDlg::choose(bool graphic, bool legend) {
    (graphic && legend ? both_ : graphic ? graphicOnly_ : legendOnly_)->setChecked(true);
}

}  // namespace quillet

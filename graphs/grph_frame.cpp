/*
 * The graph window owns its CGrphDoc, runs six document commands itself and passes every other
 * command to CGraphFrame. Each change goes through setModified, which also redraws the "*" in the
 * title, and closeEvent reads the same flag to ask before closing. Save As and Export share
 * chooseFile, which offers append, replace or another name when the file already exists.
 * openGraphWindow sets the environment before the title and the first display, and deletes the
 * frame again when no curve could be shown.
 */
#include "grph_frame.h"

#include "grph_view.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <optional>

#include "command_ids.h"
#include "curve_deletion.h"
#include "graph_dialogs.h"
#include "graph_export.h"
#include "graph_grouping.h"
#include "graph_menus.h"
#include "graph_texts.h"
#include "main_frame.h"
#include "new_limits.h"
#include "quillet_strings.h"
#include "shell_transfer_interaction.h"
#include "tester_text.h"
#include "three_buttons_dlg.h"
#include "torvlink.h"

namespace quillet::graphs {

// The document is on the heap, so the view may read it before the frame
// takes ownership.
CGrphFrame::CGrphFrame(std::unique_ptr<CGrphDoc> document, QWidget *parent)
    : CGraphFrame(new CGrphView(document->plot), parent), document_(std::move(document)) {
    // With this flag an accepted close destroys the frame, and with it the document it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);  // the plot and a legend pane wide enough to read
}

// The cast holds because the constructor always gives CGraphFrame a CGrphView.
CGrphView *CGrphFrame::graphView() const { return static_cast<CGrphView *>(view()); }

namespace {

// Resource strings are converted from cp1252 to UTF-8 before they become a QString.
QString text(int id) { return QString::fromStdString(cp1252ToUtf8(resourceString(id))); }

struct FileChoice {
    QString path;
    bool add = false;
};

// The file dialog, then for an existing file "&ADD data to the end of the
// file", "&REPLACE existing data" or "Select ANOTHER &FILE NAME" (back to
// the file dialog); nothing when the user cancelled.
std::optional<FileChoice> chooseFile(QWidget *parent, const QString &caption, const QString &filter,
                                     const QString &proposed) {
    // Only "another file name" loops back; every other answer leaves the function.
    for (;;) {
        const QString path = QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return std::nullopt;
        if (!QFileInfo::exists(path)) return FileChoice{path, false};
        C3ButtonsDlg dialog(text(ids::kAppTitle),
                            QString::fromStdString(formatResource(kFileExists, path.toStdString())),
                            {text(kAddToEnd), text(kReplaceData), text(kAnotherFile)}, C3ButtonsDlg::kButton1, parent);
        switch (dialog.exec()) {
        case C3ButtonsDlg::kButton1: return FileChoice{path, true};
        case C3ButtonsDlg::kButton2: return FileChoice{path, false};
        case C3ButtonsDlg::kButton3: continue;
        // Any other result, such as closing the dialog, counts as a cancel.
        default: return std::nullopt;
        }
    }
}

constexpr int kFrameCommands[] = {cmd::kFileSave,  cmd::kFileSaveAs,   cmd::kExport,
                                  cmd::kNewLimits, cmd::kDeleteCurves, cmd::kProperties};

}  // namespace

void CGrphFrame::setEnvironment(GraphEnvironment environment) {
    env_ = std::move(environment);
    // The view gets the same prompt, so its own dialogs report through it.
    view()->setPrompt(env_.prompt);
}

void CGrphFrame::setModified(bool modified) {
    document_->modified = modified;
    updateTitle();
}

void CGrphFrame::updateTitle() {
    setWindowTitle(QString::fromStdString(cp1252ToUtf8(document_->plot.plotTitle())) +
                   (document_->modified ? QStringLiteral("*") : QString()));
}

bool CGrphFrame::handlesCommand(int id) const {
    return std::find(std::begin(kFrameCommands), std::end(kFrameCommands), id) != std::end(kFrameCommands) ||
           CGraphFrame::handlesCommand(id);
}

bool CGrphFrame::isCommandEnabled(int id) const {
    // New limits needs a tester link and a filled slot, because newLimits reads the selected
    // slot's channel. Delete curves needs at least two curves, since dialog 110 refuses a choice
    // of every curve.
    if (id == cmd::kNewLimits) return static_cast<bool>(env_.link) && view()->model().state().filledCount() > 0;
    if (id == cmd::kDeleteCurves) return document_->file.curves.size() > 1;
    // A frame command without a rule above is always enabled; commands of the base class keep the
    // base class's state.
    if (handlesCommand(id) && !CGraphFrame::handlesCommand(id)) return true;
    return CGraphFrame::isCommandEnabled(id);
}

void CGrphFrame::onCommand(int id) {
    switch (id) {
    case cmd::kFileSave: save(); break;
    case cmd::kFileSaveAs: saveAs(); break;
    case cmd::kExport: exportText(); break;
    case cmd::kNewLimits: newLimits(); break;
    case cmd::kDeleteCurves: deleteCurves(); break;
    case cmd::kProperties: editProperties(); break;
    default: CGraphFrame::onCommand(id); break;
    }
}

bool CGrphFrame::save() {
    // A document without a path yet, such as a download or a plug's curves, goes to Save As.
    if (path_.isEmpty()) return saveAs();
    // The last argument is the append flag, so a plain Save always replaces the file.
    const auto saved = saveGraphDocument(path_.toStdString(), document_->file, false);
    if (!saved) {
        tell(cp1252ToUtf8(saved.error().text()));
        return false;
    }
    setModified(false);
    return true;
}

bool CGrphFrame::saveAs() {
    const auto choice = chooseFile(this, QString(), QStringLiteral("Graph Files (*.frt)"),
                                   QString::fromStdString(cp1252ToUtf8(document_->plot.plotTitle())) + QStringLiteral(".frt"));
    if (!choice) return false;
    const auto saved = saveGraphDocument(choice->path.toStdString(), document_->file, choice->add);
    if (!saved) {
        tell(cp1252ToUtf8(saved.error().text()));
        return false;
    }
    // The path changes only after a successful write, so a failed Save As keeps the old target.
    path_ = choice->path;
    setModified(false);
    return true;
}

// Limit curves of the tester's standards at the frequencies of the curve
// the selected slot shows; the curve selection then offers them.
void CGrphFrame::newLimits() {
    const plot::PlotState &state = view()->model().state();
    if (state.filledCount() == 0 || !env_.link || !env_.prompt) return;
    // The selected slot's channel is the reference curve; indexing by selected relies on the
    // filled-slot check above.
    const int reference = state.curves[static_cast<std::size_t>(state.selected)].channel;
    if (!openTesterLink(env_.link())) return;
    ShellTransferInteraction ui(*env_.prompt, env_.chooser, this);
    const int added = runNewLimits(ui, document_->file, static_cast<std::size_t>(reference));
    TorvikCommClose();
    // When no curve was added, the document stays unmodified and the view is left alone.
    if (added == 0) return;
    setModified(true);
    view()->documentChanged();
    // The new limit curves are offered at once through dialog 111.
    view()->selectChannels();
}

// Dialog 110; the slots showing a deleted curve go, later curves move down.
void CGrphFrame::deleteCurves() {
    if (!env_.prompt) return;
    CDeleteCurvesDlg dialog(deletionLines(document_->file, programRegional()), *env_.prompt, this);
    if (dialog.exec() != QDialog::Accepted) return;
    plot::PlotModel &model = view()->model();
    model.clearFixedMarkers();
    std::vector<plot::ChannelChoice> shown;
    // The channel and scale of each filled slot are recorded before the deletion, while their
    // indices still refer to the old curve order.
    for (int s = 0; s < model.state().filledCount(); ++s) {
        const plot::CurveSlot &slot = model.state().curves[static_cast<std::size_t>(s)];
        shown.push_back({slot.channel, slot.scale});
    }
    // The qualified name calls the free function; an unqualified call would find this member.
    if (!graphs::deleteCurves(document_->file, dialog.chosen())) return;
    // For example, slots showing channels 0, 2 and 3, with curve 1 deleted, become 0, 1 and 2.
    const std::vector<plot::ChannelChoice> choices = choicesAfterDeletion(shown, dialog.chosen());
    view()->assignChannels(choices);
    setModified(true);
}

// The view's title and comment dialog; its first comment line becomes the
// document's comment.
void CGrphFrame::editProperties() {
    // A cancelled dialog changes nothing.
    if (!view()->editTitleAndComment()) return;
    const auto &comments = view()->model().state().comments;
    // Only the first comment line is kept, and an empty list clears the document's comment.
    document_->file.comment = comments.empty() ? std::string() : comments.front();
    setModified(true);
}

DocumentMenus CGrphFrame::documentMenus(CMainFrame &mainFrame) const { return graphWindowMenus(mainFrame); }

// A modified document asks before its window goes: Yes saves (a failed or
// cancelled save keeps the window), No drops the changes.
void CGrphFrame::closeEvent(QCloseEvent *event) {
    // Without a prompt, a modified window closes without asking.
    if (document_->modified && env_.prompt) {
        const std::string question =
            "Save changes to " + cp1252ToUtf8(document_->plot.plotTitle()) + "?";
        const MessageResult answer = env_.prompt->show(resourceString(ids::kAppTitle), question,
                                                       MessageIcon::Exclamation, MessageButtons::YesNoCancel);
        // Cancel keeps the window, and so does a Yes whose save fails or whose Save As is
        // cancelled; No falls through to accept.
        if (answer == MessageResult::Cancel || (answer == MessageResult::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void CGrphFrame::exportText() {
    QString proposed = QString::fromStdString(cp1252ToUtf8(document_->plot.plotTitle()));
    // Only a dot after the first character counts as an extension, so "run.frt" proposes "run" and
    // ".hidden" stays as it is.
    if (proposed.lastIndexOf('.') > 0) proposed.truncate(proposed.lastIndexOf('.'));
    const auto choice = chooseFile(this, text(kExportToFile), text(kTextFilter), proposed + text(kTextExtension));
    if (!choice) return;
    const int result = writeGraphExport(choice->path.toStdString(), document_->file, programRegional(),
                                        choice->add ? GraphExportMode::Append : GraphExportMode::Replace);
    // A nonzero result is the resource id of the message to show.
    if (result != 0) tell(resourceString(result));
}

void CGrphFrame::tell(const std::string &message) {
    // Without a prompt the message is dropped.
    if (env_.prompt)
        env_.prompt->show(resourceString(ids::kAppTitle), message, MessageIcon::Exclamation, MessageButtons::Ok);
}

CGrphFrame *openGraphWindow(std::unique_ptr<CGrphDoc> document, const GraphEnvironment &environment,
                            QWidget *parent) {
    auto *frame = new CGrphFrame(std::move(document), parent);
    // The environment comes first, so the view has its prompt before it shows any curves.
    frame->setEnvironment(environment);
    frame->updateTitle();
    // No curves means no window; deleting the frame here also frees the document it took.
    if (!frame->graphView()->showDocumentCurves()) {
        delete frame;
        return nullptr;
    }
    return frame;
}

}  // namespace quillet::graphs

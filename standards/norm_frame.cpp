/*
 * Runs the child window of a standards document: the constructor puts the listing view over the
 * whole widget, and updateAllViews rebuilds the listing from the document's standards and adds an
 * asterisk to the title while the document is modified. Command ids arrive through handlesCommand
 * and onCommand and go to save, print, preview, properties and copy; every id it handles is also
 * reported enabled. Print and preview both build their pages from the lines the view holds, so
 * they print what the listing shows. Saving and editing the comment end in updateAllViews so that
 * title and listing follow the document, and closeEvent asks before a modified document's changes
 * are dropped.
 */
#include "norm_frame.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "command_ids.h"
#include "comment_dlgs.h"
#include "cp1252.h"
#include "doc_template_strings.h"
#include "main_frame.h"
#include "message_prompt.h"
#include "norm_listing.h"
#include "norm_view.h"
#include "number_format.h"
#include "print_header_profile.h"
#include "quillet_strings.h"
#include "regional.h"
#include "status_texts.h"
#include "tester_text.h"

namespace quillet {
namespace {

// The save prompt's filter is the filter part of the standards document's template string
// resource.
QString normFilter() {
    return QString::fromStdString(parseDocTemplateStrings(resourceString(ids::kNormDocStrings)).filterName);
}

}  // namespace

CNormFrame::CNormFrame(std::unique_ptr<CNormDoc> document, UserPrompt &prompt, QWidget *parent)
    : QWidget(parent), document_(std::move(document)), prompt_(prompt), view_(new CNormView) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    updateAllViews();
    // The current line reaches the position pane only while this widget's top-level window is a
    // CMainFrame; otherwise the signal changes nothing.
    connect(view_, &CNormView::currentLineChanged, this, [this](int line) {
        if (auto *main = qobject_cast<CMainFrame *>(window()))
            main->setPositionText(QString::fromStdString(positionPaneText(line)));
    });
}

CNormFrame::~CNormFrame() = default;

void CNormFrame::updateAllViews() {
    // Numbers in the listing use the decimal separator from the program's regional settings, read
    // again on each rebuild.
    view_->setListing(standards::normListingLines(document_->standards(), NumberFormat(programRegional().decimal)));
    setWindowTitle(document_->title() + (document_->isModified() ? QStringLiteral("*") : QString()));
}

TextPages CNormFrame::printedPages() const {
    TextPageSettings settings;
    settings.title = document_->title();
    settings.tabStops.assign(standards::kListingTabStops.begin(), standards::kListingTabStops.end());
    std::vector<TextPageLine> lines;
    // Each line that opensStandard recognises is flagged, so the page layout can treat the start
    // of a standard apart from its other lines.
    for (const std::string &line : view_->listing()) lines.push_back({line, standards::opensStandard(line)});
    PrintHeader header;
    readPrintHeader(&header);
    return TextPages(std::move(settings), std::move(lines), std::move(header));
}

bool CNormFrame::save() {
    // A document that was never saved has no path, so Save becomes Save As with its file prompt.
    if (document_->pathName().isEmpty()) return saveAs();
    const bool saved = document_->onSaveDocument(document_->pathName(), prompt_, this);
    // The views are rebuilt even when saving fails, so the title's asterisk follows whatever
    // modified state onSaveDocument left.
    updateAllViews();
    return saved;
}

bool CNormFrame::saveAs() {
    QString path = QFileDialog::getSaveFileName(this, tr("Save As"), document_->title(), normFilter());
    // An empty path means the prompt was cancelled; the false result makes closeEvent keep the
    // window.
    if (path.isEmpty()) return false;
    // The check ignores case, so "a.NRM" stays as typed while "a" becomes "a.nrm".
    if (!path.endsWith(QStringLiteral(".nrm"), Qt::CaseInsensitive)) path += QStringLiteral(".nrm");
    const bool saved = document_->onSaveDocument(path, prompt_, this);
    updateAllViews();
    return saved;
}

void CNormFrame::editProperties() {
    // The comment is stored in CP1252 and is decoded for the dialog; accepting marks the document
    // modified even if the text did not change.
    CCommentHistoryDlg dialog(fromCp1252(document_->comment()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_->setComment(utf8ToCp1252(toUtf8(dialog.comment())));
    document_->setModified(true);
    updateAllViews();
}

void CNormFrame::print() {
    QPrinter printer;
    TextPages pages = printedPages();
    // The pages are laid out before the dialog opens so that setMinMax can offer the real page
    // count, from 1 to pageCount().
    pages.layout(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setMinMax(1, pages.pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printTextPages(printer, pages))
        prompt_.show(toUtf8(appTitle()), toUtf8(tr("The printer could not be started.")), MessageIcon::Exclamation,
                     MessageButtons::Ok);
}

void CNormFrame::printPreview() {
    QPrinter printer;
    TextPages pages = printedPages();
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter *target) { printTextPages(*target, pages); });
    preview.exec();
}

void CNormFrame::copyLines() {
    QString text;
    // Every selected line, the last one included, ends in a newline in the clipboard text.
    for (const std::string &line : view_->selectedLines()) text += fromCp1252(line) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}

bool CNormFrame::handlesCommand(int id) const {
    switch (id) {
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
    case cmd::kFilePrint:
    case cmd::kFilePrintPreview:
    case cmd::kProperties:
    case cmd::kEditCopy: return true;
    default: return false;
    }
}

bool CNormFrame::isCommandEnabled(int id) const { return handlesCommand(id); }

void CNormFrame::onCommand(int id) {
    switch (id) {
    case cmd::kFileSave: save(); break;
    case cmd::kFileSaveAs: saveAs(); break;
    case cmd::kFilePrint: print(); break;
    case cmd::kFilePrintPreview: printPreview(); break;
    case cmd::kProperties: editProperties(); break;
    case cmd::kEditCopy: copyLines(); break;
    default: break;
    }
}

DocumentMenus CNormFrame::documentMenus(CMainFrame &) const {
    DocumentMenus menus;
    menus.toolBar = cmd::kResourceStandards;
    // The separators split the File menu's document commands into saving, properties and printing
    // groups.
    menus.fileCommands = {cmd::kFileSave,  cmd::kFileSaveAs,        cmd::kSeparator, cmd::kProperties,
                          cmd::kSeparator, cmd::kFilePrint,         cmd::kFilePrintPreview,
                          cmd::kSeparator};
    return menus;
}

// A modified document asks before its window goes: Yes saves (and a failed
// or cancelled save keeps the window), No drops the changes.
void CNormFrame::closeEvent(QCloseEvent *event) {
    if (!document_->isModified()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(this, appTitle(), tr("Save changes to %1?").arg(document_->title()),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !save())) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quillet

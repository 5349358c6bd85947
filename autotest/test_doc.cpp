/*
 * Holds one autotest document: its sites and comment, one display flag per site, and its path,
 * title and modified state, and reports changes through signals that the site windows follow.
 * Sites come from the tester by download or from a file read piece by piece. Every save ends in
 * saveTo. saveAs can instead group the sites into an existing file through the template, and
 * mergeInto does that grouping by opening the target as a second document.
 */
#include "test_doc.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "autotest_transfer.h"
#include "cp1252.h"
#include "document_header.h"
#include "message_prompt.h"
#include "plug_commands.h"
#include "quillet_strings.h"
#include "regional.h"
#include "test_doc_template.h"
#include "three_buttons_dlg.h"
#include "torvlink.h"

namespace quillet::autotest {
namespace {

// Converts a Qt path to the file system's local 8-bit encoding, for the model's std::string file
// functions.
std::string localPath(const QString &path) { return QFile::encodeName(path).toStdString(); }

// The wait cursor around a file operation.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so that each override cursor pushed by a constructor is popped by exactly
    // one destructor, since Qt stacks override cursors.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Pads to at least two digits: 7 gives "07" and 123 stays "123". Twenty-four bytes hold any 64-bit
// value.
std::string twoDigits(std::size_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02zu", value);
    return text;
}

}  // namespace

CTestDoc::CTestDoc(CTestDocTemplate &type, AutotestEnvironment &env) : type_(type), env_(env) {}

// Retitles the document with the bare file name, so "/data/lab.tat" gives "lab.tat".
void CTestDoc::setPath(const QString &path) {
    path_ = path;
    setTitle(QFileInfo(path).fileName());
}

void CTestDoc::setTitle(const QString &title) {
    title_ = title;
    emit titleChanged();
}

void CTestDoc::setModified(bool modified) {
    // Signals only on a real change, so repeated edits don't keep refreshing the main window's
    // commands.
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged();
}

// An empty selection shows a message and asks again, while cancelling or an empty list ends the
// loop. The link closes on every path once it has opened. Success depends only on whether the
// document holds sites afterwards.
bool CTestDoc::download(model::UserInteraction &ui, bool &saveAfterTransfer) {
    if (!openTesterLink(env_.link())) return false;
    for (;;) {
        const auto lines = model::listTesterSites(ui, programRegional());
        if (!lines) break;  // cancelled, or the tester cannot count its sites
        if (lines->empty()) {
            ui.message(resourceString(ids::kNoSiteAvailable), model::MessageIcon::Exclamation,
                       model::MessageButtons::Ok);
            break;
        }
        const auto choice = ui.select({109, *lines, {}});
        if (!choice) break;
        if (choice->chosen.empty()) {
            ui.message(resourceString(ids::kNoSelectedSite), model::MessageIcon::Exclamation,
                       model::MessageButtons::Ok);
            continue;
        }
        std::vector<std::string> chosen;
        // The dialog returns indexes into lines, which are turned back into the site lines that
        // the download takes.
        for (std::size_t index : choice->chosen) chosen.push_back((*lines)[index]);
        file_.sites = model::downloadSites(chosen, ui);
        saveAfterTransfer = choice->saveAfterTransfer;
        break;
    }
    TorvikCommClose();
    if (file_.sites.empty()) return false;
    setModified(true);
    emit contentChanged();
    return true;
}

// Each failure fills why: an open error, a document of another kind, or a read error with its byte
// offset. The message shows only after the block closes, so the wait cursor is already restored.
bool CTestDoc::openDocument(const QString &path) {
    const std::string text = formatResource(274, toUtf8(path)) + ".\n";
    std::string why;
    {
        WaitCursor wait;
        // Read a piece at a time: the file's bytes are never all held.
        const auto anyStart = [](std::span<const std::uint8_t>) { return std::optional<model::FileError>(); };
        auto opened = model::openInputFile(localPath(path), anyStart);
        if (!opened) {
            why = opened.error().what;
        } else if (const auto kind = model::documentKindOf(opened.value().firstBytes(), localPath(path));
                   !kind || kind.value() != model::DocumentKind::Autotest) {
            why = resourceString(275);
        } else {
            model::ArchiveReader reader(opened.value());
            auto file = model::readAutotestFile<model::CSite>(reader, localPath(path));
            if (!file) {
                why = file.error().what;
                if (file.error().offset) why += " at byte " + std::to_string(*file.error().offset);
            } else {
                file_ = std::move(file.value());
                // One zero flag per site keeps displayFlags_ index-aligned with file_.sites, which
                // deleteSites relies on.
                displayFlags_.assign(file_.sites.size(), 0);
                return true;
            }
        }
    }
    env_.prompt->show(toUtf8(appTitle()), text + why + ".", MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

bool CTestDoc::save() {
    if (path_.isEmpty()) {
        const SaveOutcome outcome = saveAs();
        // Grouping into an existing file counts as success, just like a plain save.
        return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Grouped;
    }
    return saveTo(path_);
}

SaveOutcome CTestDoc::saveAs() {
    // The loop ends on a save, a grouping, a failure or a cancelled dialog. A name with no suffix
    // gets .tat, so "march" becomes "march.tat". For an existing file, the first button groups
    // into it and the second overwrites it. Any other answer reopens the dialog with the same name
    // proposed.
    QString proposed = path_.isEmpty() ? fromUtf8(proposedFileName(toUtf8(title_), 8, ".tat")) : path_;
    const QString caption = QFileDialog::tr("Save As");
    for (;;) {
        QString chosen = chooseSaveFile(env_, {caption, type_.fileFilter(), proposed});
        if (chosen.isEmpty()) return SaveOutcome::Cancelled;
        if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".tat");
        if (!QFileInfo::exists(chosen)) return saveTo(chosen) ? SaveOutcome::Saved : SaveOutcome::Failed;
        const QString question = fromUtf8(formatResource(140, toUtf8(QFileInfo(chosen).fileName())));
        const int answer = askThreeButtons(env_, caption, question,
                                           {QString::fromUtf8(resourceString(141)),
                                            QString::fromUtf8(resourceString(142)),
                                            QString::fromUtf8(resourceString(143))});
        if (answer == C3ButtonsDlg::kButton1)
            return type_.groupInto(*this, chosen) ? SaveOutcome::Grouped : SaveOutcome::Failed;
        if (answer == C3ButtonsDlg::kButton2) return saveTo(chosen) ? SaveOutcome::Saved : SaveOutcome::Failed;
        proposed = chosen;
    }
}

// The previous file stays as it was when the save fails: the file is
// written beside it and renamed over it only once complete.
bool CTestDoc::saveTo(const QString &path) {
    // The wait cursor lives only inside the lambda, so it is gone before any failure message
    // appears.
    model::SaveResult saved = [&] {
        WaitCursor wait;
        return model::saveAutotestFile(localPath(path), file_);
    }();
    if (!saved) return reportSaveFailure(path, saved.error().what);
    setPath(path);
    setModified(false);
    if (env_.addRecentFile) env_.addRecentFile(path);
    return true;
}

bool CTestDoc::reportSaveFailure(const QString &path, const std::string &why) {
    const QString text = tr("Unable to save the file \"%1\":\n%2.").arg(path, fromUtf8(why));
    env_.prompt->show(toUtf8(appTitle()), toUtf8(text), MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

// The target shares this template and environment. It receives this document's sites and is saved
// back over the same path. An unreadable target has already shown its message.
bool CTestDoc::mergeInto(const QString &path, model::UserInteraction &ui) {
    CTestDoc target(type_, env_);
    if (!target.openDocument(path)) return false;
    model::groupSites(target.file_.sites, file_.sites, ui);
    return target.saveTo(path);
}

void CTestDoc::setComment(const std::string &comment) {
    file_.comment = comment;
    setModified(true);
}

void CTestDoc::setSiteComment(std::size_t site, const std::string &comment) {
    if (site >= file_.sites.size()) return;
    file_.sites[site].comment = comment;
    setModified(true);
    emit contentChanged();
}

void CTestDoc::deleteSites(std::vector<std::size_t> sites) {
    // Erasing from the highest index down keeps the lower indexes valid: {1, 3} erases 3, then 1.
    std::sort(sites.rbegin(), sites.rend());
    for (std::size_t site : sites) {
        if (site >= file_.sites.size()) continue;
        file_.sites.erase(file_.sites.begin() + static_cast<std::ptrdiff_t>(site));
        if (site < displayFlags_.size()) displayFlags_.erase(displayFlags_.begin() + static_cast<std::ptrdiff_t>(site));
    }
    if (!sites.empty()) setModified(true);
}

// The site index goes unused, because every view rebuilds on contentChanged.
void CTestDoc::plugsRenamed(std::size_t) {
    setModified(true);
    emit contentChanged();
}

void CTestDoc::plugsReordered(std::size_t site) {
    setModified(true);
    // Only frames showing this site reload, since the signal carries its index.
    emit plugsSorted(site);
}

// Returns whether the caller may go on: true when unmodified, on No, or after a successful save on
// Yes. Cancel or a failed save returns false.
bool CTestDoc::saveModified() {
    if (!modified_) return true;
    const QString text = tr("Save changes to %1?").arg(title_);
    switch (env_.prompt->show(toUtf8(appTitle()), toUtf8(text), MessageIcon::Exclamation,
                              MessageButtons::YesNoCancel)) {
    case MessageResult::Yes: return save();
    case MessageResult::No: return true;
    default: return false;
    }
}

// Each line holds the site's 1-based number on two digits, its name, plug count, test date and a
// trailing tab, all tab-separated. A third site ROOM4 with 12 plugs starts with 03, ROOM4, 12.
std::vector<std::string> CTestDoc::siteLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file_.sites.size(); ++i) {
        const model::CSite &site = file_.sites[i];
        lines.push_back(twoDigits(i + 1) + "\t" + site.name + "\t" + std::to_string(site.plugs.size()) + "\t" +
                        site.testTimeText(model::TimeForm::DateOnly, programRegional()) + "\t");
    }
    return lines;
}

}  // namespace quillet::autotest

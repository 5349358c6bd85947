// The menus of the main window with no document open (menu 2), and the
// menus a document window adds while it is active.
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include "command_ids.h"
#include "document_menus.h"
#include "main_frame.h"

namespace quillet {

// The View entry is kept as the anchor before which document windows insert their own menus.
void CMainFrame::createMenus() {
    menuBar()->addMenu(createFileMenu());
    menuBar()->addMenu(createDocumentMenu(tr("&Autotests"), cmd::kAutotestsDownload, cmd::kAutotestsOpen));
    menuBar()->addMenu(createGraphsMenu());
    viewMenuEntry_ = menuBar()->addMenu(createViewMenu());
    menuBar()->addMenu(createWindowMenu());
    menuBar()->addMenu(createHelpMenu());
}

QMenu *CMainFrame::createFileMenu() {
    fileMenu_ = new QMenu(tr("&File"), this);
    fileMenu_->addAction(action(cmd::kIdentifyTester));
    fileMenu_->addSeparator();
    fileMenu_->addAction(action(cmd::kPrintHeader));
    fileMenu_->addAction(action(cmd::kFilePrintSetup));
    fileMenu_->addSeparator();
    // The recent files are inserted just before this separator, between it and the print commands'
    // separator.
    recentEnd_ = fileMenu_->addSeparator();
    fileMenu_->addAction(action(cmd::kAppExit));
    return fileMenu_;
}

QMenu *CMainFrame::createDocumentMenu(const QString &title, int download, int open) {
    auto *menu = new QMenu(title, this);
    menu->addAction(action(download));
    menu->addAction(action(open));
    return menu;
}

QMenu *CMainFrame::createGraphsMenu() {
    QMenu *menu = createDocumentMenu(tr("&Graphs"), cmd::kGraphsDownload, cmd::kGraphsOpen);
    menu->addSeparator();
    menu->addMenu(createDocumentMenu(tr("&Standards"), cmd::kStandardsDownload, cmd::kStandardsOpen));
    return menu;
}

QMenu *CMainFrame::createViewMenu() {
    auto *menu = new QMenu(tr("&View"), this);
    menu->addAction(action(cmd::kViewToolbar));
    menu->addAction(action(cmd::kViewStatusBar));
    return menu;
}

QMenu *CMainFrame::createWindowMenu() {
    auto *menu = new QMenu(tr("&Window"), this);
    menu->addAction(action(cmd::kWindowCascade));
    menu->addAction(action(cmd::kWindowTileHorz));
    // The window list is rebuilt each time the menu opens instead of following windows as they
    // open and close.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { listOpenWindows(menu); });
    return menu;
}

// Below the arrangement commands, the open document windows numbered from
// 1, the active one ticked; choosing one brings it to the front.
void CMainFrame::listOpenWindows(QMenu *menu) {
    const QList<QAction *> entries = menu->actions();
    // The first two entries (Cascade and Tile) stay; the old separator and window entries are
    // removed.
    for (int i = 2; i < entries.size(); ++i) {
        menu->removeAction(entries[i]);
        entries[i]->deleteLater();
    }
    const QList<QMdiSubWindow *> windows = mdiArea_->subWindowList();
    if (windows.isEmpty()) return;
    menu->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea_->activeSubWindow());
        // QPointer becomes null if the window closes while the menu is open, so a stale entry does
        // nothing.
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (target) mdiArea_->setActiveSubWindow(target);
        });
    }
}

QMenu *CMainFrame::createHelpMenu() {
    auto *menu = new QMenu(tr("&Help"), this);
    menu->addAction(action(cmd::kStartingHelper));
    menu->addSeparator();
    menu->addAction(action(cmd::kContextHelp));
    menu->addSeparator();
    menu->addAction(action(cmd::kAppAbout));
    return menu;
}

// The recent files sit in the File menu just before "E&xit", numbered from
// 1, their separator hidden while the list is empty.
void CMainFrame::rebuildRecentFilesMenu() {
    // The recent-file entries are rebuilt from scratch on each change of the list.
    for (QAction *entry : recentActions_) {
        fileMenu_->removeAction(entry);
        entry->deleteLater();
    }
    recentActions_.clear();
    for (int i = 0; i < recentFiles_.size(); ++i) {
        const QString path = recentFiles_[i];
        // Entries are numbered from 1 with a mnemonic, such as "&2 " before the second path, shown
        // with native separators.
        auto *entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), fileMenu_);
        connect(entry, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
        fileMenu_->insertAction(recentEnd_, entry);
        recentActions_.append(entry);
    }
    recentEnd_->setVisible(!recentActions_.isEmpty());
}

void CMainFrame::followActiveWindow(QMdiSubWindow *activated) {
    // A main window that loses the focus activates no window; the window
    // that stays current keeps its menus.
    QMdiSubWindow *window = activated ? activated : mdiArea_->currentSubWindow();
    // A window that is not a DocumentMenuSource, or no window at all, gets the default: toolbar 2,
    // no File commands and no extra menus.
    const auto *source = window ? dynamic_cast<const DocumentMenuSource *>(window->widget()) : nullptr;
    showDocumentMenus(source ? source->documentMenus(*this) : DocumentMenus{});
}

void CMainFrame::showDocumentMenus(const DocumentMenus &menus) {
    // Windows of the same kind give equal descriptions, because their menus are shared, so
    // switching between them changes nothing.
    if (shownMenus_ && *shownMenus_ == menus) return;
    for (QAction *entry : documentEntries_) {
        fileMenu_->removeAction(entry);
        menuBar()->removeAction(entry);
        // Only separators are deleted, since this function created them; command actions belong to
        // the command table and menus to the frame.
        if (entry->isSeparator()) delete entry;
    }
    documentEntries_.clear();
    // Captured before inserting, so each entry goes before the old first item and the list keeps
    // its order: [A, separator, B] gives A, separator, B, then the original items. An empty menu
    // gives nullptr, and inserting before nullptr appends.
    QAction *firstFileEntry = fileMenu_->actions().value(0);
    for (const int id : menus.fileCommands) {
        QAction *entry = id == cmd::kSeparator ? fileMenu_->insertSeparator(firstFileEntry) : action(id);
        if (id != cmd::kSeparator) fileMenu_->insertAction(firstFileEntry, entry);
        documentEntries_.append(entry);
    }
    for (QMenu *menu : menus.menus) documentEntries_.append(menuBar()->insertMenu(viewMenuEntry_, menu));
    // The toolbar is reloaded only when its button ids differ from the wanted resource's list.
    if (toolBarCommands() != QList<int>(cmd::toolbarButtons(menus.toolBar).begin(), cmd::toolbarButtons(menus.toolBar).end()))
        loadToolBar(menus.toolBar);
    shownMenus_ = std::make_unique<DocumentMenus>(menus);
}

}  // namespace quillet

/*
 * The MDI main window builds its commands, menus, toolbar and status bar in the constructor. It
 * then routes each triggered command id through targetFor: the active document window first, then
 * itself, then the application. A command runs only if that target reports it enabled.
 * updateCommands asks those targets again for the enable and check state of every known command
 * after a command runs, a window is added or the active sub-window changes. A timer refreshes the
 * link pane, and closing the frame first closes the document windows, staying open if any of them
 * remains visible.
 */
#include "main_frame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include "command_ids.h"
#include "command_table.h"
#include "document_menus.h"
#include "message_prompt.h"
#include "profile_settings.h"
#include "recent_files.h"
#include "status_panes.h"
#include "tool_icons.h"
#include "torvlink.h"

namespace quillet {
namespace {

// How often the status panes follow the link state, as an idle update would.
constexpr int kIdleRefreshMs = 250;

}  // namespace

// The order matters: menus and toolbar ask action(), so createActions must run first. readSettings
// fills the File menu, so it needs createMenus. createToolBars already calls updateCommands before
// the status panes exist.
CMainFrame::CMainFrame(CommandTarget &application, QWidget *parent)
    : QMainWindow(parent), application_(application), mdiArea_(new QMdiArea) {
    setCentralWidget(mdiArea_);
    setWindowIcon(applicationIcon());
    setAcceptDrops(true);
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    readSettings();
    // Qt calls slots in connection order, so the active window's menus and toolbar are swapped in
    // before the command states are refreshed.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::followActiveWindow);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::updateCommands);
    updateCommands();
}

CMainFrame::~CMainFrame() {
    // The document windows close after this part of the frame is gone.
    disconnect(mdiArea_, nullptr, this, nullptr);
    if (TorvikCommIsOpen()) TorvikCommClose();
}

void CMainFrame::createActions() {
    commands_ = new CommandTable(this);
    connect(commands_, &CommandTable::triggered, this, &CMainFrame::runCommand);
    // The command table only makes its own listed ids checkable; these two are added here so
    // updateCommands ticks them through isCommandChecked.
    action(cmd::kViewToolbar)->setCheckable(true);
    action(cmd::kViewStatusBar)->setCheckable(true);
}

QAction *CMainFrame::action(int id) {
    return commands_->action(id);
}

void CMainFrame::createToolBars() {
    toolBar_ = addToolBar(tr("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setMovable(false);
    loadToolBar(cmd::kResourceMain);
}

void CMainFrame::loadToolBar(int resource) {
    // Clearing only removes the buttons; the command actions belong to the command table and are
    // reused. An unknown resource gives an empty span and so an empty toolbar.
    toolBar_->clear();
    for (const int id : cmd::toolbarButtons(resource)) {
        if (id == cmd::kSeparator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(action(id));
    }
    updateCommands();
}

// Reverse lookup from each button to its id by scanning every id the table lists; the result is
// compared, in order, with toolbarButtons in showDocumentMenus.
QList<int> CMainFrame::toolBarCommands() const {
    QList<int> ids;
    for (QAction *button : toolBar_->actions()) {
        if (button->isSeparator()) {
            ids.append(cmd::kSeparator);
            continue;
        }
        for (const int id : commands_->ids()) {
            if (commands_->action(id) == button) ids.append(id);
        }
    }
    return ids;
}

void CMainFrame::createStatusBar() {
    panes_ = new CStatusPanes(statusBar());
    // The idle prompt comes back whenever a command's explanation goes.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message.isEmpty()) statusBar()->showMessage(tr("Ready"));
    });
    statusBar()->showMessage(tr("Ready"));
    idleRefresh_ = new QTimer(this);
    connect(idleRefresh_, &QTimer::timeout, panes_, &CStatusPanes::refreshLinkPane);
    idleRefresh_->start(kIdleRefreshMs);
}

// The recent-file list the application keeps in the profile.
void CMainFrame::readSettings() {
    // Reads keys 1 to kRecentFileCount and skips empty values, so gaps close up: with keys 1 and 3
    // set and 2 empty, the menu lists two files numbered 1 and 2.
    const Profile profile;
    QStringList paths;
    for (int n = 1; n <= static_cast<int>(kRecentFileCount); ++n) {
        const QString path = profile.readString(QString::fromUtf8(kRecentFileSection),
                                                QString::fromStdString(recentFileKey(n)));
        if (!path.isEmpty()) paths.append(path);
    }
    setRecentFiles(paths);
}

void CMainFrame::setRecentFiles(const QStringList &paths) {
    recentFiles_ = paths;
    rebuildRecentFilesMenu();
}

void CMainFrame::setPositionText(const QString &text) {
    panes_->setPositionText(text);
}

void CMainFrame::addDocumentWindow(QWidget *frame) {
    // A document with several windows may have placed them already.
    auto *window = qobject_cast<QMdiSubWindow *>(frame->parentWidget());
    if (!window) {
        // A frame that asked for a size opens at it, within the area; the
        // others keep the area's default.
        const bool sized = frame->testAttribute(Qt::WA_Resized);
        const QSize wanted = frame->size();
        window = mdiArea_->addSubWindow(frame);
        const QSize area = mdiArea_->viewport()->size();
        // boundedTo takes the smaller value of each dimension: a wanted 900×500 in an 800×600 area
        // becomes 800×500; an empty area, as before the window is shown, leaves the wanted size.
        if (sized) window->resize(area.isEmpty() ? wanted : wanted.boundedTo(area));
    }
    window->show();
    updateCommands();
}

CommandTarget *CMainFrame::activeDocumentTarget() const {
    QMdiSubWindow *active = mdiArea_->activeSubWindow();
    // The sub-window's widget need not be a CommandTarget; the cast then yields nullptr and
    // routing skips to the frame.
    return active ? dynamic_cast<CommandTarget *>(active->widget()) : nullptr;
}

// The first target that handles the id wins even if it disables it, so a document handling a
// command hides the frame's and application's versions of it.
CommandTarget *CMainFrame::targetFor(int id) const {
    if (CommandTarget *document = activeDocumentTarget(); document && document->handlesCommand(id)) return document;
    // targetFor is const but callers need a mutable target, hence the const_cast.
    if (handlesCommand(id)) return const_cast<CMainFrame *>(this);
    if (application_.handlesCommand(id)) return &application_;
    return nullptr;
}

void CMainFrame::runCommand(int id) {
    CommandTarget *target = targetFor(id);
    // Enablement is checked again because the state may have changed since the last
    // updateCommands; the states are always refreshed afterwards.
    if (target && target->isCommandEnabled(id)) target->onCommand(id);
    updateCommands();
}

void CMainFrame::postCommand(int id) {
    // A zero-delay single shot queues the command until control returns to the event loop, so it
    // runs after the current handler has finished.
    QTimer::singleShot(0, this, [this, id] { runCommand(id); });
}

void CMainFrame::updateCommands() {
    for (const int id : commands_->ids()) {
        CommandTarget *target = targetFor(id);
        QAction *command = commands_->action(id);
        // A command that no target handles is disabled and unticked.
        command->setEnabled(target && target->isCommandEnabled(id));
        if (command->isCheckable()) command->setChecked(target && target->isCommandChecked(id));
    }
    if (panes_) panes_->refreshLinkPane();  // none yet while the window is built
    updateTitle();
}

void CMainFrame::updateTitle() {
    QMdiSubWindow *active = mdiArea_->activeSubWindow();
    // With application title T and an active window titled Graph1, the title reads "T - [Graph1]".
    setWindowTitle(active ? appTitle() + QStringLiteral(" - [%1]").arg(active->windowTitle()) : appTitle());
}

bool CMainFrame::handlesCommand(int id) const {
    switch (id) {
    case cmd::kAppExit:
    case cmd::kViewToolbar:
    case cmd::kViewStatusBar:
    case cmd::kWindowCascade:
    case cmd::kWindowTileHorz:
    case cmd::kNextPane:
    case cmd::kPrevPane:
    case cmd::kContextHelp: return true;
    default: return false;
    }
}

bool CMainFrame::isCommandEnabled(int id) const {
    switch (id) {
    case cmd::kWindowCascade:
    case cmd::kWindowTileHorz:
    case cmd::kNextPane:
    // Arranging and switching windows need at least one document window; every other command
    // handled here is always enabled.
    case cmd::kPrevPane: return !mdiArea_->subWindowList().isEmpty();
    default: return true;
    }
}

bool CMainFrame::isCommandChecked(int id) const {
    // toolBar_ is null until createToolBars has run.
    if (id == cmd::kViewToolbar) return toolBar_ && !toolBar_->isHidden();
    if (id == cmd::kViewStatusBar) return !statusBar()->isHidden();
    return false;
}

void CMainFrame::onCommand(int id) {
    switch (id) {
    case cmd::kAppExit: close(); break;
    // Each toggle sets visibility to the opposite of the current hidden state.
    case cmd::kViewToolbar: toolBar_->setVisible(toolBar_->isHidden()); break;
    case cmd::kViewStatusBar: statusBar()->setVisible(statusBar()->isHidden()); break;
    case cmd::kWindowCascade: mdiArea_->cascadeSubWindows(); break;
    case cmd::kWindowTileHorz: mdiArea_->tileSubWindows(); break;
    case cmd::kNextPane: mdiArea_->activateNextSubWindow(); break;
    case cmd::kPrevPane: mdiArea_->activatePreviousSubWindow(); break;
    case cmd::kContextHelp: QWhatsThis::enterWhatsThisMode(); break;
    default: break;
    }
}

void CMainFrame::closeEvent(QCloseEvent *event) {
    mdiArea_->closeAllSubWindows();
    // A closed sub-window can still be listed until it is deleted, so a visible window is what
    // shows that a document refused to close.
    for (QMdiSubWindow *window : mdiArea_->subWindowList()) {
        if (window->isVisible()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event) {
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Non-local URLs are dropped silently; the drop is accepted even when no local file
        // remained.
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    if (!paths.isEmpty()) emit filesDropped(paths);
    event->acceptProposedAction();
}

}  // namespace quillet

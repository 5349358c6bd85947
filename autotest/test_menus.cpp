/*
 * Builds the site windows' menus from the main window's actions. It gives those actions their
 * texts and status tips, and assembles the Edit, Plugs and Options menus, the File items for an
 * active site window and the two pop-up menus. installAutotestMenus runs its setup once per main
 * window and keeps the position pane following the active site window. Every menu here adds
 * existing actions by id rather than creating new ones.
 */
#include "test_menus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <initializer_list>

#include "document_menus.h"
#include "main_frame.h"
#include "test_command_ids.h"
#include "test_frame.h"

namespace quillet::autotest {
namespace {

// One command's menu text and status-bar prompt, both passed through tr.
struct CommandText {
    int id;
    const char *menuText;
    const char *prompt;
};

// nameCommands sets texts on frame.action(id) for every entry, so each id here needs an action in
// the main window.
constexpr CommandText kTexts[] = {
    {cmd::kProperties, "Pr&operties...", "Edit the comment associated to the file"},
    {cmd::kSiteComment, "C&omments about the site...", "Edit the comment of the site"},
    {cmd::kExport, "&Export...", "Write the site window's lines into a text file"},
    {cmd::kSearchPlug, "&Search...", "Find a plug by its identifier"},
    {cmd::kSelectPlugs, "S&elect...", "Select plugs by identifier and failing measurements"},
    {cmd::kReverseSelection, "Re&verse selection", "Select the plugs not selected and only them"},
    {cmd::kDetail, "&Detail", "Show the detail lines of the selected plugs"},
    {cmd::kContract, "&Contract", "Hide the detail lines of the selected plugs"},
    {cmd::kDetailAll, "Detail &All", "Show the detail lines of every plug"},
    {cmd::kContractAll, "Con&tract All", "Hide every detail line"},
    {cmd::kSortPlugs, "S&ort...", "Put the plugs of the site in order"},
    {cmd::kHidePlugs, "&Hide plugs", "Remove the selected plugs from the list"},
    {cmd::kHideOtherPlugs, "H&ide other plugs", "Keep only the selected plugs in the list"},
    {cmd::kShowAllPlugs, "Show all &plugs", "Show every plug of the site again"},
    {cmd::kRenamePlug, "Change Plug &Id", "Change the identifier of the selected plug"},
    {cmd::kSyntheticList, "Synthetic &List...", "Choose the columns of the plug list"},
    {cmd::kDetailedList, "Detailed L&ist...", "Choose the measurements of the detail lines"},
    {cmd::kPassColour, "&Pass colour...", "Choose the colour of passing values"},
    {cmd::kFailColour, "&Fail colour...", "Choose the colour of failing values"},
    {cmd::kLimitColour, "&Limits colour...", "Choose the colour of limits"},
    {cmd::kStrikeFailBW, "&Strikeout Fail Values on B&&W Printing", "Strike failing values out on black and white"},
    {cmd::kReportTitle, "&Reports Title...", "Change the title of the reports"},
};

// See Plug Curves, by curve kind 0 to 14.
constexpr const char *kCurveKinds[] = {
    "Attenuation", "NEXT Tst.",    "NEXT Rem.",     "ELFEXT Tst.",    "ELFEXT Rem.",
    "Ret. Loss Tst.", "Ret. Loss Rem.", "ACR Tst.",   "ACR Rem.",      "PSNEXT Tst.",
    "PSNEXT Rem.", "PSELFEXT Tst.", "PSELFEXT Rem.", "PSACR Tst.",     "PSACR Rem."};

// Also makes strike-out checkable and names the fifteen plug curves commands in curve-kind order.
// The doubled && in the strike-out text shows one literal ampersand, so the menu reads B&W.
void nameCommands(CMainFrame &frame) {
    for (const CommandText &entry : kTexts) {
        QAction *command = frame.action(entry.id);
        command->setText(QObject::tr(entry.menuText));
        command->setStatusTip(QObject::tr(entry.prompt));
    }
    frame.action(cmd::kStrikeFailBW)->setCheckable(true);
    for (int kind = 0; kind < 15; ++kind) frame.action(cmd::kPlugCurvesFirst + kind)->setText(QObject::tr(kCurveKinds[kind]));
}

void addCommands(CMainFrame &frame, QMenu *menu, std::initializer_list<int> ids) { addMenuCommands(frame, menu, ids); }

// The submenu is owned by parent, so it goes away with the Plugs menu or pop-up holding it.
QMenu *curvesMenu(CMainFrame &frame, QWidget *parent) {
    auto *menu = new QMenu(QObject::tr("See Plug &Curves"), parent);
    for (int id = cmd::kPlugCurvesFirst; id <= cmd::kPlugCurvesLast; ++id) menu->addAction(frame.action(id));
    return menu;
}

// Top-level menus are parented to the main window, so they outlive any single site window.
QMenu *editMenu(CMainFrame &frame) {
    auto *menu = new QMenu(QObject::tr("&Edit"), &frame);
    addCommands(frame, menu, {cmd::kSelectAll, cmd::kSelectNone, cmd::kReverseSelection, cmd::kSeparator,
                              cmd::kSearchPlug, cmd::kSelectPlugs, cmd::kSeparator, cmd::kSiteComment});
    return menu;
}

QMenu *plugsMenu(CMainFrame &frame) {
    auto *menu = new QMenu(QObject::tr("&Plugs"), &frame);
    addCommands(frame, menu, {cmd::kDetail, cmd::kContract, cmd::kDetailAll, cmd::kContractAll, cmd::kSeparator,
                              cmd::kSortPlugs, cmd::kSeparator, cmd::kHidePlugs, cmd::kHideOtherPlugs,
                              cmd::kShowAllPlugs, cmd::kSeparator, cmd::kRenamePlug});
    menu->addMenu(curvesMenu(frame, menu));
    return menu;
}

QMenu *optionsMenu(CMainFrame &frame) {
    auto *menu = new QMenu(QObject::tr("&Options"), &frame);
    addCommands(frame, menu, {cmd::kSyntheticList, cmd::kDetailedList, cmd::kSeparator, cmd::kPassColour,
                              cmd::kFailColour, cmd::kLimitColour, cmd::kStrikeFailBW, cmd::kSeparator,
                              cmd::kReportTitle});
    return menu;
}

// False for a null window or for one whose widget is not a CTestFrame.
bool isSiteWindow(QMdiSubWindow *window) { return window && qobject_cast<CTestFrame *>(window->widget()); }

}  // namespace

// The commands get their texts once per main window; the window's
// position pane follows the active site window.
void installAutotestMenus(CMainFrame &frame) {
    // A dynamic property marks the install, so a second call neither renames the commands again
    // nor connects follow twice.
    if (frame.property("autotestMenus").toBool()) return;
    frame.setProperty("autotestMenus", true);
    nameCommands(frame);
    // A null activated window falls back to the area's current one. A site window shows its own
    // position, no window clears the pane, and any other window leaves the pane as it is.
    auto follow = [&frame](QMdiSubWindow *activated) {
        QMdiSubWindow *window = activated ? activated : frame.mdiArea()->currentSubWindow();
        if (isSiteWindow(window))
            static_cast<CTestFrame *>(window->widget())->showPosition();
        else if (!window)
            frame.setPositionText({});
    };
    QObject::connect(frame.mdiArea(), &QMdiArea::subWindowActivated, &frame, follow);
    // Called once now so the pane matches whichever window is already active.
    follow(frame.mdiArea()->activeSubWindow());
}

DocumentMenus siteWindowMenus(CMainFrame &frame) {
    DocumentMenus menus;
    menus.toolBar = cmd::kResourceAutotest;
    menus.fileCommands = {cmd::kFileSave,  cmd::kFileSaveAs,        cmd::kProperties, cmd::kExport,
                          cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kSeparator};
    // Each menu is requested under its own key, with a lambda that builds it for this main window.
    menus.menus = {sharedDocumentMenu(frame, QStringLiteral("siteEdit"), [&frame] { return editMenu(frame); }),
                   sharedDocumentMenu(frame, QStringLiteral("sitePlugs"), [&frame] { return plugsMenu(frame); }),
                   sharedDocumentMenu(frame, QStringLiteral("siteOptions"), [&frame] { return optionsMenu(frame); })};
    return menus;
}

// Id 245 gives the summary's pop-up, and any other id gives the plug list's with the curves
// submenu. The caller owns the returned menu.
QMenu *createPopupMenu(CMainFrame &frame, int menuId, QWidget *parent) {
    auto *menu = new QMenu(parent);
    if (menuId == 245) {
        addCommands(frame, menu, {cmd::kProperties, cmd::kSiteComment, cmd::kSeparator, cmd::kReportTitle,
                                  cmd::kSeparator, cmd::kExport});
        return menu;
    }
    addCommands(frame, menu, {cmd::kDetail, cmd::kContract, cmd::kSeparator, cmd::kSelectAll, cmd::kSelectNone,
                              cmd::kReverseSelection, cmd::kSeparator, cmd::kHidePlugs, cmd::kHideOtherPlugs,
                              cmd::kShowAllPlugs, cmd::kSeparator, cmd::kRenamePlug});
    menu->addMenu(curvesMenu(frame, menu));
    return menu;
}

}  // namespace quillet::autotest

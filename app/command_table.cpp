/*
 * Builds one QAction per command id, with the menu text, status-bar prompt, optional tool tip and
 * drawn icon found in a constant table, and keeps them in a lookup keyed by id. The constructor
 * makes an action for every table row, then attaches the keyboard shortcuts of accelerator tables
 * 2 and 3. An accelerator whose command has no row still gets an action, with generic text. Each
 * action starts disabled and, when triggered, re-emits its id through the triggered signal, so one
 * receiver can route every command and decide its enable and check state.
 */
#include "command_table.h"

#include <QWidget>
#include <algorithm>

#include "command_ids.h"
#include "tool_icons.h"

namespace quillet {
namespace {

// One row per command; menuText keeps the '&' that marks the mnemonic letter, and rows without a
// fourth value leave tip null, so no tool tip is set.
struct CommandText {
    int id;
    const char *menuText;
    const char *prompt;  // the status bar's explanation
    const char *tip = nullptr;  // the toolbar button's tool tip
};

// The row order is the creation order in the constructor; textOf returns the first row with a
// given id, so a duplicate id would never have its later row read.
constexpr CommandText kTexts[] = {
    {cmd::kAutotestsDownload, "&Download", "Download autotests from the tester", "Download Autotests"},
    {cmd::kAutotestsOpen, "&Open", "Open an autotest file", "Open Autotests"},
    {cmd::kGraphsDownload, "&Download", "Download graphs from the tester", "Download Graphs"},
    {cmd::kGraphsOpen, "&Open", "Open a graph file", "Open Graphs"},
    {cmd::kStandardsDownload, "&Download", "Download standards from the tester", "Download Standards"},
    {cmd::kStandardsOpen, "&Open", "Open a standards file", "Open Standards"},
    {cmd::kIdentifyTester, "&Identify connected tester...", "Show the port, the tester and its user"},
    {cmd::kPrintHeader, "Print &Header...", "Define the header printed on the reports"},
    {cmd::kStartingHelper, "&Starting Helper...", "Choose what to do first"},
    {cmd::kFileNew, "&New", "Create a new document"},
    {cmd::kFileOpen, "&Open...", "Open an existing document"},
    {cmd::kFileSave, "&Save", "Save the active document"},
    {cmd::kFileSaveAs, "Save &As...", "Save the active document with a new name"},
    {cmd::kFilePrint, "&Print...", "Print the active document"},
    {cmd::kFilePrintPreview, "Print Pre&view", "Display full pages"},
    {cmd::kFilePrintSetup, "P&rint Setup...", "Change the printer and printing options"},
    {cmd::kEditUndo, "&Undo", "Undo the last action"},
    {cmd::kEditCut, "Cu&t", "Cut the selection and put it on the Clipboard"},
    {cmd::kEditCopy, "&Copy", "Copy the selection and put it on the Clipboard"},
    {cmd::kEditPaste, "&Paste", "Insert Clipboard contents"},
    {cmd::kSelectAll, "Select &All", "Select every line"},
    {cmd::kSelectNone, "Select &None", "Clear the selection"},
    {cmd::kAppExit, "E&xit", "Quit the application"},
    {cmd::kAppAbout, "&About Quillet...", "Display program information, version number and copyright"},
    {cmd::kContextHelp, "&What's This?", "Display help for clicked buttons, menus and windows"},
    {cmd::kHelp, "&Help", "Display help"},
    {cmd::kViewToolbar, "&Toolbar", "Show or hide the toolbar"},
    {cmd::kViewStatusBar, "&Status Bar", "Show or hide the status bar"},
    {cmd::kWindowCascade, "&Cascade", "Arrange windows so they overlap"},
    {cmd::kWindowTileHorz, "&Tile", "Arrange windows as non-overlapping tiles"},
    {cmd::kWindowArrange, "&Arrange Icons", "Arrange icons at the bottom of the window"},
    {cmd::kNextPane, "Next Pane", "Switch to the next window pane"},
    {cmd::kPrevPane, "Previous Pane", "Switch back to the previous window pane"},
    {cmd::kProperties, "Pr&operties...", "Edit the comment associated to the file"},
    {cmd::kExport, "&Export...", "Write the document into a text file"},
    // The graph window's commands (menu 4).
    {cmd::kNewLimits, "&New limits...", "Add the limit curves of the tester's standards for the selected curve"},
    {cmd::kDeleteCurves, "D&elete curves...", "Remove curves from the document"},
    {cmd::kGraphCurves, "&Curves...", "Choose the curves to show", "Curves"},
    {cmd::kGraphXMarker, "Horizontal Ma&rker (X axis)", "Marker on the selected curve", "X marker"},
    {cmd::kGraphFreeMarker, "Free Mar&ker", "Marker anywhere on the plot", "Free marker"},
    {cmd::kGraphFixedMarker, "Add a &Fixed Marker", "Keep the values of every curve at the marker", "Fixed marker"},
    {45006, "Clear All Fixe&d Markers", "Remove every fixed marker"},
    {45007, "&Zoom", "Zoom on the drawn rectangle"},
    {45008, "Set Sca&les...", "Enter the limits of the scales"},
    {45009, "&Global View", "Back to the automatic scales"},
    {45010, "&Hide other curves", "Show the selected curve only"},
    {45011, "Sho&w all curves", "Show every curve"},
    {45012, "Hide &curve", "Hide the selected curve"},
    {45013, "Show cur&ve", "Show the selected curve"},
    {45016, "Li&nk points", "Join the points of the curves"},
    {45017, "Gr&id lines", "Draw the grid lines"},
    {45023, "C&urve Color...", "Change the colour of the selected curve"},
};

// Menu items ticked while their state is on.
constexpr int kCheckable[] = {cmd::kGraphXMarker, cmd::kGraphFreeMarker, 45016, 45017};

// Linear scan over kTexts, returning the first matching row or nullptr when the id has no row.
const CommandText *textOf(int id) {
    for (const auto &entry : kTexts) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace

// Actions are parented to owner and the table itself is a child of owner, so both live as long as
// that widget. Rows come first so that accelerators land on actions that already carry their text.
// Table 3 is added after table 2, and addAccelerators appends keys, so a command listed in both
// tables answers to both key sequences.
CommandTable::CommandTable(QWidget *owner) : QObject(owner), owner_(owner) {
    for (const auto &entry : kTexts) make(entry.id);
    addAccelerators(cmd::kResourceMain);
    addAccelerators(cmd::kResourceAutotest);
}

// Never returns null: an unknown id is built on first request, and later calls for the same id
// return the same object.
QAction *CommandTable::action(int id) {
    const auto found = actions_.constFind(id);
    return found != actions_.constEnd() ? *found : make(id);
}

QAction *CommandTable::make(int id) {
    const CommandText *text = textOf(id);
    // A command with a row uses its translated menu text, so 45006 reads "Clear All Fixe&d
    // Markers"; an id without a row, such as 12345, becomes "Command 12345" with no status or tool
    // tip.
    auto *action = new QAction(text ? tr(text->menuText) : tr("Command %1").arg(id), owner_);
    if (text) action->setStatusTip(tr(text->prompt));
    if (text && text->tip) action->setToolTip(tr(text->tip));
    action->setIcon(commandIcon(id));
    // Only ids listed in kCheckable are made checkable here; the View toggles are made checkable
    // by the main window after the table exists.
    action->setCheckable(std::find(std::begin(kCheckable), std::end(kCheckable), id) != std::end(kCheckable));
    action->setEnabled(false);  // until the targets say otherwise
    owner_->addAction(action);  // shortcuts work without a menu item too
    // The lambda captures the id so the receiver gets the command number rather than having to map
    // the action back to it.
    connect(action, &QAction::triggered, this, [this, id] { emit triggered(id); });
    actions_.insert(id, action);
    return action;
}

// Keys are appended to whatever shortcuts the action already has, so earlier tables keep their
// keys; the key text is parsed in QKeySequence's portable form, such as "Ctrl+N".
void CommandTable::addAccelerators(int resource) {
    for (const auto &accelerator : cmd::accelerators(resource)) {
        QAction *target = action(accelerator.command);
        QList<QKeySequence> keys = target->shortcuts();
        keys.append(QKeySequence(QString::fromUtf8(accelerator.keys)));
        target->setShortcuts(keys);
    }
}

}  // namespace quillet

// What a document window brings to the main window while it is active:
// its toolbar, its commands at the top of the File menu and its own menus
// before View. Each kind of window describes them; the main window puts
// them up when such a window becomes active and takes them down again
// when another kind of window, or none, does.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

#include "command_ids.h"

class QMenu;

namespace quillet {

class CMainFrame;

struct DocumentMenus {
    int toolBar = cmd::kResourceMain;
    QList<int> fileCommands;  // cmd::kSeparator for a separator
    QList<QMenu *> menus;     // children of the main window, made once

    bool operator==(const DocumentMenus &) const = default;
};

class DocumentMenuSource {
public:
    virtual ~DocumentMenuSource() = default;
    virtual DocumentMenus documentMenus(CMainFrame &frame) const = 0;
};

// The main window's menu called `name`, made by `make` the first time it
// is asked for; the menu is a child of the main window.
QMenu *sharedDocumentMenu(CMainFrame &frame, const QString &name, const std::function<QMenu *()> &make);

// Adds the commands to `menu` in order (cmd::kSeparator: a separator).
void addMenuCommands(CMainFrame &frame, QMenu *menu, std::initializer_list<int> ids);

}  // namespace quillet

/*
 * Helpers document windows use to describe their menus: one returns a named menu made once and
 * shared through the main window's children, the other fills a menu from a list of command ids.
 */
#include "document_menus.h"

#include <QMenu>

#include "main_frame.h"

namespace quillet {

QMenu *sharedDocumentMenu(CMainFrame &frame, const QString &name, const std::function<QMenu *()> &make) {
    if (auto *menu = frame.findChild<QMenu *>(name, Qt::FindDirectChildrenOnly)) return menu;
    QMenu *menu = make();
    // Passing the menu's own window flags keeps it a popup; QWidget::setParent with only a parent
    // resets the flags.
    menu->setParent(&frame, menu->windowFlags());
    menu->setObjectName(name);
    return menu;
}

void addMenuCommands(CMainFrame &frame, QMenu *menu, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (id == cmd::kSeparator)
            menu->addSeparator();
        else
            menu->addAction(frame.action(id));
    }
}

}  // namespace quillet

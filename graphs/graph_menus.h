// What a graph window adds to the main window while it is active: toolbar
// 4, the document's commands at the top of the File menu, and the "&Edit"
// and "&Curves" menus of the plot.
#pragma once

#include "document_menus.h"

namespace quillet::graphs {

DocumentMenus graphWindowMenus(CMainFrame &mainFrame);

}  // namespace quillet::graphs

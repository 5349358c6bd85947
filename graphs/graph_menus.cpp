/*
 * Describes what a graph window adds to the main window: its toolbar resource, the File commands,
 * and two menus requested through sharedDocumentMenu under the keys "graphEdit" and "graphCurves".
 * Each menu is built by a lambda that is handed over instead of a finished menu.
 */
#include "graph_menus.h"

#include <QMenu>

#include "main_frame.h"
#include "plot_commands.h"

namespace quillet::graphs {
namespace {

QMenu *editMenu(CMainFrame &frame) {
    auto *menu = new QMenu(QObject::tr("&Edit"));
    addMenuCommands(frame, menu, {cmd::kEditCopy});
    return menu;
}

// Separators split the Curves menu into groups: curve commands, markers, zoom and scales, hiding
// and showing, and drawing style.
QMenu *curvesMenu(CMainFrame &frame) {
    auto *menu = new QMenu(QObject::tr("&Curves"));
    addMenuCommands(frame, menu,
                    {cmd::kGraphCurves, cmd::kNewLimits, cmd::kDeleteCurves, cmd::kSeparator, cmd::kGraphXMarker,
                     cmd::kGraphFreeMarker, cmd::kGraphFixedMarker, cmd::kPlotClearFixedMarkers, cmd::kSeparator,
                     cmd::kPlotZoom, cmd::kPlotSetScales, cmd::kPlotGlobalView, cmd::kSeparator,
                     cmd::kPlotHideOthers, cmd::kPlotShowAll, cmd::kPlotHideCurve, cmd::kPlotShowCurve,
                     cmd::kSeparator, cmd::kPlotLinkPoints, cmd::kPlotGridLines, cmd::kPlotCurveColour});
    return menu;
}

}  // namespace

DocumentMenus graphWindowMenus(CMainFrame &frame) {
    DocumentMenus menus;
    menus.toolBar = cmd::kResourceGraph;
    menus.fileCommands = {cmd::kFileSave,   cmd::kFileSaveAs,       cmd::kSeparator, cmd::kProperties,
                          cmd::kExport,     cmd::kSeparator,        cmd::kFilePrint, cmd::kFilePrintPreview,
                          cmd::kSeparator};
    // The lambdas capture frame by reference, so the CMainFrame must outlive every call of them.
    menus.menus = {sharedDocumentMenu(frame, QStringLiteral("graphEdit"), [&frame] { return editMenu(frame); }),
                   sharedDocumentMenu(frame, QStringLiteral("graphCurves"), [&frame] { return curvesMenu(frame); })};
    return menus;
}

}  // namespace quillet::graphs

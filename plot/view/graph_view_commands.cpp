// The commands of CGraphView, printing and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "graph_view.h"
#include "plot_commands.h"
#include "plot_dialogs.h"
#include "plot_texts.h"
#include "quillet_strings.h"

namespace quillet {
namespace {

// handlesCommand claims exactly these ids, and the default case of isCommandEnabled relies on it.
// A new command needs an entry here as well as a case in onCommand.
constexpr int kViewCommands[] = {
    cmd::kGraphCurves,         cmd::kPlotTitle,          cmd::kPlotStatistics,     cmd::kGraphXMarker,
    cmd::kGraphFreeMarker,     cmd::kGraphFixedMarker,   cmd::kPlotClearFixedMarkers, cmd::kPlotZoom,
    cmd::kPlotSetScales,       cmd::kPlotGlobalView,     cmd::kPlotHideOthers,     cmd::kPlotShowAll,
    cmd::kPlotHideCurve,       cmd::kPlotShowCurve,      cmd::kPlotAbscissaCurve,  cmd::kPlotDocumentAbscissa,
    cmd::kPlotLinkPoints,      cmd::kPlotGridLines,      cmd::kPlotTemplateEdit,   cmd::kPlotTemplatePlace,
    cmd::kPlotTemplateShow,    cmd::kPlotTemplatePlaceAgain, cmd::kPlotTemplateReset, cmd::kPlotCurveColour,
    cmd::kEditCopy,            cmd::kFilePrint,          cmd::kFilePrintPreview};

}  // namespace

bool CGraphView::handlesCommand(int id) const { return std::find(std::begin(kViewCommands), std::end(kViewCommands), id) != std::end(kViewCommands); }

bool CGraphView::isCommandEnabled(int id) const {
    const plot::PlotState &state = model_.state();
    // Most commands are enabled only when at least one curve slot is filled. The cases below
    // override that rule.
    const bool curves = state.filledCount() > 0;
    switch (id) {
    case cmd::kGraphCurves:
    case cmd::kPlotTitle: return true;
    // Adding a fixed marker is enabled only in X marker mode, whether or not any curve is filled.
    case cmd::kGraphFixedMarker: return state.marker == plot::MarkerMode::X;
    case cmd::kPlotClearFixedMarkers: return state.anyFixedMarker();
    case cmd::kPlotGlobalView: return state.zoomed;
    case cmd::kPlotDocumentAbscissa: return state.abscissaCurve >= 0;
    case cmd::kPlotTemplatePlace:
    case cmd::kPlotTemplatePlaceAgain: return state.templatesShown;
    default: return curves && handlesCommand(id);
    }
}

bool CGraphView::isCommandChecked(int id) const {
    const plot::PlotState &state = model_.state();
    switch (id) {
    case cmd::kGraphXMarker: return state.marker == plot::MarkerMode::X;
    case cmd::kGraphFreeMarker: return state.marker == plot::MarkerMode::Free;
    case cmd::kPlotLinkPoints: return state.linkedPoints;
    case cmd::kPlotGridLines: return state.gridLines;
    case cmd::kPlotStatistics: return state.statisticsShown;
    case cmd::kPlotTemplateShow: return state.templatesShown;
    default: return false;
    }
}

// Cases that break change only model state and share the plotChanged() call at the end. Cases that
// return either refresh on their own, as the dialogs do, or change nothing drawn, as arming
// template placement does.
void CGraphView::onCommand(int id) {
    plot::PlotState &state = model_.state();
    switch (id) {
    case cmd::kGraphCurves:
        // assignChannels resets the view but does not redraw, hence plotChanged() here, and only
        // when the dialog was accepted.
        if (selectChannels()) plotChanged();
        return;
    case cmd::kPlotTitle: editTitleAndComment(); return;
    case cmd::kPlotStatistics: state.statisticsShown = !state.statisticsShown; break;
    case cmd::kGraphXMarker: model_.toggleXMarker(); break;
    case cmd::kGraphFreeMarker: model_.toggleFreeMarker(); break;
    case cmd::kGraphFixedMarker: onAddFixedMarker(); return;
    case cmd::kPlotClearFixedMarkers: model_.clearFixedMarkers(); break;
    case cmd::kPlotZoom: onZoom(); return;
    case cmd::kPlotSetScales: onSetScales(); return;
    case cmd::kPlotGlobalView: model_.globalView(); break;
    case cmd::kPlotHideOthers: model_.hideOtherCurves(); break;
    case cmd::kPlotShowAll: model_.showAllCurves(); break;
    case cmd::kPlotHideCurve: model_.setSelectedVisible(false); break;
    case cmd::kPlotShowCurve: model_.setSelectedVisible(true); break;
    case cmd::kPlotAbscissaCurve: model_.useSelectedAsAbscissa(); break;
    case cmd::kPlotDocumentAbscissa: model_.useDocumentAbscissa(); break;
    case cmd::kPlotLinkPoints: state.linkedPoints = !state.linkedPoints; break;
    case cmd::kPlotGridLines: state.gridLines = !state.gridLines; break;
    case cmd::kPlotTemplateEdit: editTemplate(); break;
    case cmd::kPlotTemplateShow: onTemplateShow(); break;
    case cmd::kPlotTemplatePlace:
    // This only sets the placing flag. The plot itself is unchanged, so there is no redraw.
    case cmd::kPlotTemplatePlaceAgain: state.placingTemplate = true; return;
    // This clears the template's shift, and the redraw at the end shows the template back in its
    // unshifted place.
    case cmd::kPlotTemplateReset: state.gabaritShift = {}; break;
    case cmd::kPlotCurveColour: onCurveColour(); return;
    case cmd::kEditCopy: onCopy(); return;
    case cmd::kFilePrint: {
        // High resolution makes the page draw at the printer's own resolution.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) print(printer);
        return;
    }
    case cmd::kFilePrintPreview: printPreview(); return;
    default: return;
    }
    plotChanged();
}

bool CGraphView::editTitleAndComment() {
    CPlotTitleDlg dialog(model_.state(), this);
    dialog.setPrompt(prompt_);
    // Cancel leaves the title and comments untouched and draws nothing.
    if (dialog.exec() != QDialog::Accepted) return false;
    model_.state().title = dialog.title();
    model_.state().comments = dialog.comments();
    plotChanged();
    return true;
}

bool CGraphView::selectChannels() {
    CChannelSelectDlg dialog(model_, this);
    dialog.setPrompt(prompt_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The title and comments are taken from the dialog even when it has no fields for them. In
    // that case it hands back what the view already had.
    model_.state().title = dialog.title();
    model_.state().comments = dialog.comments();
    assignChannels(dialog.choices());
    return true;
}

void CGraphView::onSetScales() {
    CSetScalesDlg dialog(model_, this);
    dialog.setPrompt(prompt_);
    if (dialog.exec() != QDialog::Accepted) return;
    // applyScales gets the window only after the dialog has checked each minimum against its
    // maximum.
    model_.applyScales(dialog.window());
    plotChanged();
}

void CGraphView::onCurveColour() {
    const int slot = model_.state().selected;
    const plot::Rgb current = model_.state().curves[static_cast<std::size_t>(slot)].colour;
    const QColor chosen = QColorDialog::getColor(QColor(current.red, current.green, current.blue), this);
    // QColorDialog returns an invalid colour on cancel, so nothing changes then.
    if (!chosen.isValid()) return;
    const plot::Rgb colour{chosen.red(), chosen.green(), chosen.blue()};
    model_.setCurveColour(slot, colour);
    // The colour is also written to the profile, where profileCurveColours(), and so the base
    // slotColours(), pick it up for later views.
    writeProfileCurveColour(slot, colour);
    plotChanged();
}

void CGraphView::onCopy() {
    CCopyDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    copyToClipboard(dialog.graphic(), dialog.legend());
}

void CGraphView::copyToClipboard(bool graphic, bool legend) {
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        message(resourceString(plot::texts::kClipboardOpenFailed), MessageIcon::Exclamation);
        return;
    }
    // setMimeData hands ownership of this object to the clipboard, so it is not deleted here. With
    // both flags false the clipboard gets empty data, which CCopyDlg cannot request.
    auto *mime = new QMimeData;
    if (graphic) mime->setImageData(plotBitmap());
    if (legend) mime->setText(legendText());
    clipboard->setMimeData(mime);
}

void CGraphView::onTemplateShow() {
    plot::PlotState &state = model_.state();
    // Showing an empty template opens the editor first. The template is then shown only if it has
    // points, and hiding always works. Example: off with zero points and the editor left empty
    // stays off.
    if (!state.templatesShown && state.gabarit.GetSize() == 0) editTemplate();
    state.templatesShown = !state.templatesShown && state.gabarit.GetSize() > 0;
}

// The first page turns to landscape when the view asks for it; the
// printer's orientation is given back afterwards.
void CGraphView::print(QPrinter &printer) const {
    // The orientation is kept so it can be restored once the painter has finished the page.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (model_.document().printsLandscape(page.width(), page.height())) printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QRectF area(0, 0, painter.device()->width(), painter.device()->height());
    // A grayscale printer gets the monochrome drawing.
    drawPrintedPage(painter, area, printer.colorMode() == QPrinter::GrayScale);
    painter.end();
    printer.setPageOrientation(before);
}

void CGraphView::drawPrintedPage(QPainter &painter, const QRectF &page, bool monochrome) const {
    // The statistics on paper follow the view's statistics toggle.
    drawPlotPage(painter, page, model_, monochrome, model_.state().statisticsShown);
}

void CGraphView::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (model_.document().printsLandscape(page.width(), page.height())) printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    // Each page request of the preview draws through print(), so the preview and paper share one
    // drawing path.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) { print(*target); });
    preview.exec();
}

}  // namespace quillet

/*
 * The plot view of a graph document. Its ordinates are inverted from construction on. The first
 * display fills the slots from the document without asking. selectChannels runs dialog 111 and
 * assigns what it returns. A printed page draws the print header at the top and leaves the area
 * below it to the base class.
 */
#include "grph_view.h"

#include <QFontMetricsF>
#include <QPainter>

#include "graph_dialogs.h"
#include "graph_plot_document.h"
#include "print_header_painter.h"
#include "print_header_profile.h"

namespace quillet::graphs {

CGrphView::CGrphView(const plot::PlotDocument &document, QWidget *parent) : CGraphView(document, parent) {
    model().state().inverted = true;
}

std::vector<plot::Rgb> CGrphView::slotColours() const { return graphSlotColours(); }

bool CGrphView::showDocumentCurves() {
    model().takeTitleFromDocument();
    std::vector<plot::ChannelChoice> choices = model().availableChannels();
    // Channels past the thirtieth are dropped.
    if (choices.size() > 30) choices.resize(30);
    assignChannels(choices);
    // openGraphWindow reads false here as "no window".
    return model().state().filledCount() > 0;
}

bool CGrphView::selectChannels() {
    CChannelSelectDlg dialog(model(), curveSelectLayout(model().document()), this);
    // The prompt lets the dialog report through the same messages as the window.
    dialog.setPrompt(prompt());
    if (dialog.exec() != QDialog::Accepted) return false;
    assignChannels(dialog.choices());
    return true;
}

void CGrphView::drawPrintedPage(QPainter &painter, const QRectF &page, bool monochrome) const {
    // The header's page font: a hundred characters across the page.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(100);
    const double average = QFontMetricsF(font, painter.device()).averageCharWidth();
    // The pixel size becomes page width divided by the average width at 100 pixels; for a page
    // 2000 wide and an average of 60, the size is 33, so a hundred characters take about 1980.
    font.setPixelSize(std::max(1, static_cast<int>(100 * page.width() / (average * 100))));
    const QFontMetricsF metrics(font, painter.device());
    PrintHeader header;
    readPrintHeader(&header);
    painter.save();
    // The header is drawn in page-local coordinates, and save and restore undo the translation.
    painter.translate(page.topLeft());
    const double headerBottom = drawPrintHeader(painter, header, font, metrics.averageCharWidth(),
                                                std::ceil(metrics.lineSpacing()), page.width());
    painter.restore();
    // One line space separates the header from the plot.
    const double top = page.top() + headerBottom + metrics.lineSpacing();
    CGraphView::drawPrintedPage(painter, QRectF(page.left(), top, page.width(), page.bottom() - top), monochrome);
}

}  // namespace quillet::graphs

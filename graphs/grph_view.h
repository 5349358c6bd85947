// CGrphView: the plot of a graph document - frequency abscissa, ordinates
// inverted (greater losses lower), the thirteen-colour cycle, a first
// display that shows the document's curves without asking, the curve
// selection of dialog 111 and a printed page under the print header.
#pragma once

#include "graph_view.h"

namespace quillet::graphs {

class CGrphView : public CGraphView {
    Q_OBJECT
public:
    explicit CGrphView(const plot::PlotDocument &document, QWidget *parent = nullptr);

    std::vector<plot::Rgb> slotColours() const override;
    // First display: the document's curves in order (at most 30), all on
    // scale 1; false when the document holds none.
    bool showDocumentCurves();
    // Dialog 111 "Select curves to be represented".
    bool selectChannels() override;
    // The print header, then the plot page below it.
    void drawPrintedPage(QPainter &painter, const QRectF &page, bool monochrome) const override;
};

}  // namespace quillet::graphs

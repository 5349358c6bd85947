/*
 * Paints the toolbar and menu icons at run time on 24×24 transparent pixmaps. drawn sets up an
 * antialiased painter with a thin ink pen and hands it to a drawing routine, and commandIcon picks
 * the routine by command id. Routines build on one another: a download button is the tester plus a
 * green arrow, the marker buttons start from the axes or the curves, and badge adds a letter in
 * the lower right. Ids without a drawing get an empty icon; the application icon is the tester
 * alone.
 */
#include "tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "command_ids.h"

namespace quillet {
namespace {

// Every routine uses fixed coordinates made for this size; changing it scales none of them.
constexpr int kSize = 24;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kArrow(30, 120, 40);
const QColor kFolder(225, 185, 70);
const QColor kCase(235, 140, 30);

using Drawing = std::function<void(QPainter &)>;

// Each call paints a new pixmap; pen and brush changes made by one step stay in force for the next
// step of the same drawing.
QIcon drawn(const Drawing &draw) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    draw(p);
    return QIcon(pixmap);
}

// The kind of document a download or open button works on.
void badge(QPainter &p, QChar letter) {
    // The letter fills the lower-right box from (13,12) to (24,24). The pen is set here because a
    // preceding routine such as downloadArrow leaves NoPen.
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 60, 160));
    p.drawText(QRect(13, 12, 11, 12), Qt::AlignCenter, letter);
}

void tester(QPainter &p) {
    p.setBrush(kCase);
    p.drawRoundedRect(QRectF(5, 1.5, 13, 21), 2.5, 2.5);
    p.setBrush(QColor(190, 230, 200));
    p.drawRect(QRectF(7.5, 4, 8, 6));
    p.setBrush(kInk);
    // A 2×2 grid of keys at x 8 and 12.5, y 13 and 17, under the screen.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) p.drawEllipse(QRectF(8 + col * 4.5, 13 + row * 4, 2.2, 2.2));
}

void downloadArrow(QPainter &p) {
    tester(p);
    p.setPen(QPen(kArrow, 2.4));
    p.drawLine(QPointF(19, 4), QPointF(19, 12));
    p.setBrush(kArrow);
    p.setPen(Qt::NoPen);
    // The arrowhead sits under the shaft ending at y 12, with its tip at y 16.
    p.drawPolygon(QPolygonF({QPointF(15, 11), QPointF(23, 11), QPointF(19, 16)}));
}

void folder(QPainter &p) {
    p.setBrush(kFolder);
    QPainterPath path;
    path.moveTo(2, 6);
    path.lineTo(8, 6);
    path.lineTo(10, 8);
    path.lineTo(19, 8);
    path.lineTo(19, 19);
    path.lineTo(2, 19);
    path.closeSubpath();
    p.drawPath(path);
}

void page(QPainter &p, QRectF rect) {
    p.setBrush(kPaper);
    p.drawRect(rect);
    // Lines start 3 px below the top and repeat every 3 px while above bottom − 1: the rect
    // (7,2,10,9) spans y 2 to 11, giving lines at 5 and 8.
    for (qreal y = rect.top() + 3; y < rect.bottom() - 1; y += 3)
        p.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
}

void printer(QPainter &p) {
    page(p, QRectF(7, 2, 10, 9));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(2, 10, 20, 9), 2, 2);
    // The output sheet is drawn last so it covers the lower edge of the printer body.
    page(p, QRectF(7, 16, 10, 6));
}

void preview(QPainter &p) {
    page(p, QRectF(3, 2, 13, 18));
    p.setBrush(QColor(200, 225, 255, 200));
    p.setPen(QPen(kInk, 2));
    p.drawEllipse(QRectF(11, 10, 8, 8));
    p.drawLine(QPointF(18, 17), QPointF(22, 21));
}

void scissors(QPainter &p) {
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(QPointF(8, 2), QPointF(15, 15));
    p.drawLine(QPointF(16, 2), QPointF(9, 15));
    // NoBrush keeps the finger rings hollow.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 15, 6, 6));
    p.drawEllipse(QRectF(14, 15, 6, 6));
}

void copies(QPainter &p) {
    page(p, QRectF(3, 2, 11, 14));
    page(p, QRectF(10, 8, 11, 14));
}

void clipboard(QPainter &p) {
    p.setBrush(QColor(170, 120, 60));
    p.drawRoundedRect(QRectF(3, 3, 15, 19), 2, 2);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(7, 1.5, 7, 4));
    page(p, QRectF(10, 9, 11, 13));
}

void questionMark(QPainter &p, QRectF box, int pixelSize) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

void about(QPainter &p) {
    p.setBrush(QColor(40, 90, 190));
    p.setPen(Qt::NoPen);
    // The disc has no outline because the pen is NoPen, and the white pen then draws the mark.
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setPen(Qt::white);
    questionMark(p, QRectF(2, 2, 20, 20), 15);
}

void contextHelp(QPainter &p) {
    p.setBrush(Qt::white);
    // A mouse-pointer outline, with the question mark to its right.
    p.drawPolygon(QPolygonF({QPointF(2, 2), QPointF(2, 17), QPointF(6, 13), QPointF(9, 20), QPointF(11, 19),
                             QPointF(8, 12), QPointF(13, 12)}));
    p.setPen(QColor(40, 90, 190));
    questionMark(p, QRectF(11, 2, 12, 16), 14);
}

void identify(QPainter &p) {
    tester(p);
    p.setPen(QColor(40, 90, 190));
    questionMark(p, QRectF(13, 9, 11, 15), 13);
}

void floppy(QPainter &p) {
    p.setBrush(QColor(60, 90, 160));
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 3, 12, 7));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7, 14, 10, 7));
}

// The plot buttons: a small plot with curves, and the three markers on it.
void plotAxes(QPainter &p) {
    // The pen is reset because callers such as xMarker reuse the curves drawing after changing the
    // pen.
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(3, 2), QPointF(3, 21));
    p.drawLine(QPointF(3, 21), QPointF(22, 21));
}

void curves(QPainter &p) {
    plotAxes(p);
    p.setBrush(Qt::NoBrush);
    QPainterPath upper(QPointF(4, 17));
    upper.cubicTo(QPointF(8, 6), QPointF(14, 5), QPointF(21, 4));
    p.setPen(QPen(QColor(200, 30, 30), 1.6));
    p.drawPath(upper);
    QPainterPath lower(QPointF(4, 20));
    lower.cubicTo(QPointF(9, 13), QPointF(15, 12), QPointF(21, 10));
    p.setPen(QPen(QColor(30, 60, 200), 1.6));
    p.drawPath(lower);
}

void freeMarker(QPainter &p) {
    plotAxes(p);
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(13, 3), QPointF(13, 19));
    p.drawLine(QPointF(5, 11), QPointF(21, 11));
    p.drawEllipse(QPointF(13, 11), 3, 3);
}

void xMarker(QPainter &p) {
    curves(p);
    // A dashed vertical line at x 12 crosses both curves, with a small square handle near its top.
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawLine(QPointF(12, 2), QPointF(12, 20));
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(10, 4.5, 4, 4));
}

void fixedMarker(QPainter &p) {
    plotAxes(p);
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(11, 4), QPointF(11, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(11.5, 4), QPointF(20, 7), QPointF(11.5, 10)}));
}

}  // namespace

// Returns a new icon on each call; the command table calls it once, when it makes an action.
QIcon commandIcon(int id) {
    switch (id) {
    case cmd::kAutotestsDownload: return drawn([](QPainter &p) { downloadArrow(p); badge(p, 'A'); });
    case cmd::kAutotestsOpen: return drawn([](QPainter &p) { folder(p); badge(p, 'A'); });
    case cmd::kGraphsDownload: return drawn([](QPainter &p) { downloadArrow(p); badge(p, 'G'); });
    case cmd::kGraphsOpen: return drawn([](QPainter &p) { folder(p); badge(p, 'G'); });
    case cmd::kFileSave: return drawn(floppy);
    case cmd::kFilePrint: return drawn(printer);
    case cmd::kFilePrintPreview: return drawn(preview);
    case cmd::kEditCut: return drawn(scissors);
    case cmd::kEditCopy: return drawn(copies);
    case cmd::kEditPaste: return drawn(clipboard);
    case cmd::kIdentifyTester: return drawn(identify);
    case cmd::kAppAbout: return drawn(about);
    case cmd::kContextHelp: return drawn(contextHelp);
    case cmd::kGraphCurves: return drawn(curves);
    case cmd::kGraphFreeMarker: return drawn(freeMarker);
    case cmd::kGraphXMarker: return drawn(xMarker);
    case cmd::kGraphFixedMarker: return drawn(fixedMarker);
    default: return {};
    }
}

QIcon applicationIcon() {
    return drawn(tester);
}

}  // namespace quillet

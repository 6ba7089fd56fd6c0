// The tool bar buttons' pictures, 24 x 24, in the manner of the usual desktop tool bars.
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "model/picture_painting.h"
#include "shell/pictures.h"

namespace shell::pictures {

using model::pictures::outline;
using model::pictures::painted;

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kSteel(160, 164, 172);

// The top right corner is cut by 5 units. For newPage the outline leaves the top edge at (14.5,
// 2.5) and meets the right edge at (19.5, 7.5). The half coordinates let a pen one unit wide cover
// whole pixels: centred on 5.5 it fills 5 to 6.
void page(QPainter& p, double left, double top, double right, double bottom) {
    const double fold = 5;
    p.setPen(outline(kInk));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF(
        {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
    // The flap shares the cut's diagonal and keeps the page's pen, so only the brush changes.
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(
        QPolygonF({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
}

// A strip of colours along the bottom, under a pen or a bucket.
void colourBar(QPainter& p) {
    // The loop below counts to 5, so it must change together with this list. Blocks 4 wide
    // starting at x 2 fill 2 to 22.
    const QColor colours[] = {Qt::black, Qt::red, QColor(255, 200, 0), QColor(0, 170, 0), Qt::blue};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(2 + i * 4, 19, 4, 4));
    }
    // The frame comes after the blocks, half a unit outside them: 1.5 to 22.5 across and 18.5 to
    // 23.5 down.
    p.setPen(outline(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 18.5, 21, 5));
}

void newPage(QPainter& p) {
    page(p, 5.5, 2.5, 19.5, 21.5);
}

void openFolder(QPainter& p) {
    p.setPen(outline(QColor(120, 80, 0)));
    p.setBrush(QColor(214, 160, 30));
    p.drawPolygon(
        QPolygonF({{2.5, 6.5}, {8.5, 6.5}, {10.5, 8.5}, {18.5, 8.5}, {18.5, 19.5}, {2.5, 19.5}}));
    // The front is drawn second to cover the back. It shares the bottom edge, 2.5 to 18.5, while
    // its top is shifted 4 to the right, which makes the folder look open.
    p.setBrush(QColor(255, 218, 90));
    p.drawPolygon(QPolygonF({{6.5, 11.5}, {22.5, 11.5}, {18.5, 19.5}, {2.5, 19.5}}));
}

void floppyDisk(QPainter& p) {
    p.setPen(outline(QColor(10, 20, 60)));
    p.setBrush(QColor(30, 60, 150));
    p.drawPolygon(QPolygonF({{3.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 20.5}, {3.5, 20.5}}));
    p.setBrush(kSteel);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.setPen(Qt::NoPen);
    // The body's own blue, laid over the steel shutter, reads as a slot through it.
    p.setBrush(QColor(30, 60, 150));
    p.drawRect(QRectF(13, 4.5, 2, 4));
    p.setPen(outline(QColor(10, 20, 60)));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 12.5, 11, 8));
    p.setPen(outline(QColor(150, 150, 200)));
    p.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
}

void printer(QPainter& p) {
    p.setPen(outline(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 1.5, 1.5);
    // The lower sheet must follow the body: it starts at 15.5, inside the body, and hangs 3 units
    // below the body's edge at 18.5.
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));
    p.setPen(outline(QColor(150, 150, 150)));
    p.drawLine(QPointF(8.5, 18.5), QPointF(15.5, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(18.5, 12.5), 1.2, 1.2);
}

void pageUnderGlass(QPainter& p) {
    page(p, 2.5, 1.5, 15.5, 19.5);
    p.setPen(outline(QColor(150, 150, 150)));
    for (double y : {6.5, 9.5, 12.5}) p.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    // The handle starts where the glass ends: a radius of 5 at 45 degrees from 14.5 reaches about
    // 18.04. The glass drawn afterwards covers the joint.
    p.setPen(outline(QColor(90, 60, 20), 3));
    p.drawLine(QPointF(18, 18), QPointF(22, 22));
    p.setPen(outline(kInk, 1.5));
    // An alpha of 220 out of 255 lets the page and its lines show faintly through the glass.
    p.setBrush(QColor(170, 220, 255, 220));
    p.drawEllipse(QPointF(14.5, 14.5), 5, 5);
}

void hammerAndWrench(QPainter& p) {
    // The wrench from bottom left to top right, the hammer across it.
    p.setPen(outline(QColor(70, 70, 80), 3));
    p.drawLine(QPointF(4, 20), QPointF(16, 8));
    p.setPen(outline(QColor(70, 70, 80)));
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(17.5, 6.5), 4, 4);
    p.setPen(Qt::NoPen);
    // The wrench's jaw is a white wedge painted over the head from its centre outwards, not a
    // hole, so it stays white on a bar of another colour.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{17.5, 6.5}, {20, 1}, {23, 4}}));
    p.setPen(outline(QColor(110, 60, 20), 3));
    p.drawLine(QPointF(19, 20), QPointF(8, 9));
    p.setPen(outline(kInk));
    p.setBrush(QColor(120, 120, 130));
    // The head is a square standing on its corner, centred on (7.5, 7.5). It is drawn last to hide
    // the handle's end at (8, 9).
    p.drawPolygon(QPolygonF({{2.5, 7.5}, {7.5, 2.5}, {12.5, 7.5}, {7.5, 12.5}}));
}

void eraserBlock(QPainter& p) {
    p.setPen(outline(kInk));
    p.setBrush(QColor(255, 170, 190));
    p.drawPolygon(QPolygonF({{3.5, 15.5}, {13.5, 5.5}, {21.5, 9.5}, {11.5, 19.5}}));
    // The blue sleeve covers exactly half of the top face: (8.5, 10.5) and (16.5, 14.5) are the
    // midpoints of its two long edges.
    p.setBrush(QColor(60, 90, 200));
    p.drawPolygon(QPolygonF({{8.5, 10.5}, {13.5, 5.5}, {21.5, 9.5}, {16.5, 14.5}}));
    p.setBrush(QColor(200, 120, 140));
    p.drawPolygon(QPolygonF({{3.5, 15.5}, {11.5, 19.5}, {11.5, 21.5}, {3.5, 17.5}}));
    p.drawPolygon(QPolygonF({{11.5, 19.5}, {21.5, 9.5}, {21.5, 11.5}, {11.5, 21.5}}));
}

void thinLine(QPainter& p) {
    // One crisp pixel wide: smoothed it would only look grey.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(outline(Qt::black));
    p.drawLine(3, 20, 20, 3);
}

void rectangle(QPainter& p) {
    p.setPen(outline(Qt::black));
    p.drawRect(QRectF(3.5, 6.5, 17, 11));
}

// `length` must exceed 10, because the wood takes 6 and the rubber 4. With 25 the shaft is 15
// long, from 6 to 21, and the rubber ends at 25; with 17 the shaft is 7 long.
void pencilShape(QPainter& p, double length) {
    // Drawn from the tip at the origin up to the right, `length` long.
    p.setPen(outline(kInk));
    p.setBrush(QColor(240, 200, 150));
    p.drawPolygon(QPolygonF({{0, 0}, {6, -2.5}, {6, 2.5}}));
    p.setBrush(QColor(255, 204, 0));
    p.drawRect(QRectF(6, -2.5, length - 10, 5));
    p.setBrush(QColor(240, 120, 150));
    p.drawRect(QRectF(length - 4, -2.5, 4, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{0, 0}, {2.2, -0.9}, {2.2, 0.9}}));
}

void pencil(QPainter& p) {
    // Moving before turning puts the tip at (3, 21). With y pointing down, -45 degrees tilts the
    // pencil up to the right, and its 25 units end near (20.7, 3.3), inside the picture.
    p.translate(3, 21);
    p.rotate(-45);
    pencilShape(p, 25);
}

void penOverBar(QPainter& p) {
    // The bar has to come before the translation and rotation, which would otherwise carry it
    // along with the pen.
    colourBar(p);
    p.translate(5, 16);
    p.rotate(-45);
    pencilShape(p, 17);
}

void bucketOverBar(QPainter& p) {
    colourBar(p);
    // Paint runs from the tipped bucket's lip down to the bar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    // Still in untilted coordinates, so the stream falls straight down, ending at 18, just above
    // the bar's frame at 18.5.
    p.drawRoundedRect(QRectF(3, 8, 3, 10), 1.5, 1.5);
    p.translate(12, 9);
    p.rotate(-35);
    p.setPen(outline(kInk));
    p.setBrush(QColor(200, 200, 210));
    p.drawPolygon(QPolygonF({{-6.5, -5}, {6.5, -5}, {5, 7}, {-5, 7}}));
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QRectF(-6.5, -7, 13, 4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: 180 * 16 is the upper half of the circle,
    // the bucket's handle.
    p.drawArc(QRectF(-5, -11, 10, 10), 0, 180 * 16);
}

void questionMark(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(7.5, 8);
    hook.cubicTo(7.5, 2, 17.5, 2, 17.5, 8);
    hook.cubicTo(17.5, 11.5, 12.5, 11.5, 12.5, 16);
    p.setPen(outline(QColor(0, 40, 160), 3.2));
    // Without this a brush would fill the open hook as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 160));
    p.drawEllipse(QPointF(12.5, 20.5), 2, 2);
}

using Painter = void (*)(QPainter&);

// Built on the first call and then shared. The keys must match the tool bar's button keys exactly,
// including case.
const QHash<QString, Painter>& painters() {
    static const QHash<QString, Painter> byKey = {
        {"New", newPage},        {"Open", openFolder},       {"Save", floppyDisk},
        {"Print", printer},      {"Output", pageUnderGlass}, {"ToolBox", hammerAndWrench},
        {"Eraser", eraserBlock}, {"Line", thinLine},         {"Box", rectangle},
        {"Pencil", pencil},      {"Fore", penOverBar},       {"Back", bucketOverBar},
        {"Help", questionMark},
    };
    return byKey;
}

}  // namespace

QPixmap toolBarButton(const QString& key) {
    // An unknown key yields a null pointer, which the lambda tests, so nothing is drawn for it and
    // no call goes through null.
    const Painter paint = painters().value(key);
    return painted({24, 24}, [paint](QPainter& p) {
        if (paint) paint(p);
    });
}

}  // namespace shell::pictures

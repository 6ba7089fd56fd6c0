// The tool box images: light drawings on dark squares, and the close button.
#include <QHash>
#include <QPainterPath>
#include <QPolygonF>

#include "model/picture_painting.h"
#include "shell/pictures.h"

namespace shell::pictures {

using model::pictures::outline;
using model::pictures::painted;

namespace {

// At 15 twips to the pixel these are the tool box's own sizes: 615 twips make 41 pixels and the
// close button's 210 make 14.
constexpr int kImageSize = 41;
constexpr int kCloseSize = 14;
const QColor kDarkBlue(0, 0, 128);
const QColor kPurple(96, 0, 112);
const QColor kLight(255, 255, 255);

// The gates' common frame: inputs at y 14 and 27 come in from the left, the output leaves at
// y 20.5 to the right.
constexpr double kInTop = 14.5;
constexpr double kInBottom = 26.5;
// Halfway between the two inputs, 6 from each, and also the middle of the 41 pixel square.
constexpr double kMid = 20.5;

void inputs(QPainter& p, double to) {
    p.drawLine(QPointF(5, kInTop), QPointF(to, kInTop));
    p.drawLine(QPointF(5, kInBottom), QPointF(to, kInBottom));
}

void output(QPainter& p, double from) {
    p.drawLine(QPointF(from, kMid), QPointF(36, kMid));
}

// An inversion bubble whose left edge touches x.
double bubble(QPainter& p, double x) {
    // The returned right edge is where the output lead begins: for the NOT gate x is 26, the
    // bubble's centre 28 and the lead's start 30.
    p.drawEllipse(QPointF(x + 2, kMid), 2, 2);
    return x + 4;
}

QPainterPath andBody() {
    QPainterPath path;
    path.moveTo(11, 11.5);
    path.lineTo(19, 11.5);
    // The circle spans x 10 to 28 and its top is (19, 11.5), where the line before ends. Sweeping
    // -180 runs clockwise through (28, 20.5), which is why the AND output starts at 28.
    path.arcTo(QRectF(10, 11.5, 18, 18), 90, -180);
    path.lineTo(11, 29.5);
    path.closeSubpath();
    return path;
}

QPainterPath orBody() {
    QPainterPath path;
    path.moveTo(9, 11.5);
    path.quadTo(22, 11.5, 29, kMid);
    path.quadTo(22, 29.5, 9, 29.5);
    // The back curve returns to the starting point, so the outline needs no explicit closing.
    path.quadTo(14, kMid, 9, 11.5);
    return path;
}

void resistor(QPainter& p) {
    QPolygonF zigzag{QPointF(4, 20.5), QPointF(10, 20.5)};
    // Six points 3.5 apart, x 12 to 29.5, alternate between y 14 and 27, starting at the top.
    for (int i = 0; i < 6; ++i) zigzag << QPointF(12 + i * 3.5, i % 2 ? 27 : 14);
    zigzag << QPointF(31, 20.5) << QPointF(37, 20.5);
    p.drawPolyline(zigzag);
}

void inductor(QPainter& p) {
    p.drawLine(QPointF(3, 24.5), QPointF(8, 24.5));
    // Four half circles of 6.25 fill the 25 units between the leads, 8 to 33. Each box is centred
    // on y 24.5, so the arcs end at the leads' height.
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(8 + i * 6.25, 17, 6.25, 15), 0, 180 * 16);
    p.drawLine(QPointF(33, 24.5), QPointF(38, 24.5));
}

void capacitor(QPainter& p) {
    p.drawLine(QPointF(4, 20.5), QPointF(17.5, 20.5));
    p.drawLine(QPointF(23.5, 20.5), QPointF(37, 20.5));
    // The leads use the caller's pen of 2; this thicker one is for the plates and stays set
    // afterwards.
    p.setPen(outline(kLight, 3));
    p.drawLine(QPointF(17.5, 9), QPointF(17.5, 32));
    p.drawLine(QPointF(23.5, 9), QPointF(23.5, 32));
}

void letter(QPainter& p, const QString& text) {
    QFont font("Arial");
    // A size in pixels keeps the letter in proportion to the square whatever the screen's
    // resolution.
    font.setPixelSize(32);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, kImageSize, kImageSize), Qt::AlignCenter, text);
}

void andGate(QPainter& p) {
    inputs(p, 11);
    p.drawPath(andBody());
    output(p, 28);
}

void orGate(QPainter& p) {
    // The inputs run to 12, past the corners at 9, because the back bows inwards: at their height
    // it lies near 10.4, and a shorter lead could leave a gap.
    inputs(p, 12);
    p.drawPath(orBody());
    output(p, 29);
}

void notGate(QPainter& p) {
    p.drawLine(QPointF(5, kMid), QPointF(11, kMid));
    p.drawPolygon(QPolygonF({{11, 10.5}, {26, kMid}, {11, 30.5}}));
    output(p, bubble(p, 26));
}

void norGate(QPainter& p) {
    inputs(p, 12);
    p.drawPath(orBody());
    output(p, bubble(p, 29));
}

void nandGate(QPainter& p) {
    inputs(p, 11);
    p.drawPath(andBody());
    output(p, bubble(p, 28));
}

void eraserBlock(QPainter& p) {
    p.setBrush(QColor(250, 200, 215));
    p.drawPolygon(QPolygonF({{6, 26}, {22, 10}, {35, 16}, {19, 32}}));
    p.setBrush(QColor(120, 160, 255));
    // The sleeve starts at the long edges' midpoints, (14, 18) and (27, 24); the two side faces
    // below are 3 deep.
    p.drawPolygon(QPolygonF({{14, 18}, {22, 10}, {35, 16}, {27, 24}}));
    p.setBrush(QColor(200, 150, 170));
    p.drawPolygon(QPolygonF({{6, 26}, {19, 32}, {19, 35}, {6, 29}}));
    p.drawPolygon(QPolygonF({{19, 32}, {35, 16}, {35, 19}, {19, 35}}));
}

struct Image {
    void (*paint)(QPainter&);
    QColor ground;
};

void sLetter(QPainter& p) {
    letter(p, "S");
}
void bLetter(QPainter& p) {
    letter(p, "B");
}

// The close button's name is absent here because toolBoxImage answers it before looking in this
// table.
const QHash<QString, Image>& images() {
    static const QHash<QString, Image> byName = {
        {"Image15", {resistor, kDarkBlue}},  {"Image16", {inductor, kDarkBlue}},
        {"Image17", {capacitor, kDarkBlue}}, {"Image18", {sLetter, kPurple}},
        {"Image19", {bLetter, kPurple}},     {"Image1", {andGate, kDarkBlue}},
        {"Image2", {orGate, kDarkBlue}},     {"Image3", {notGate, kDarkBlue}},
        {"Image4", {norGate, kDarkBlue}},    {"Image5", {nandGate, kDarkBlue}},
        {"Image20", {eraserBlock, kPurple}},
    };
    return byName;
}

QPixmap closeButton() {
    return painted(
        {kCloseSize, kCloseSize},
        [](QPainter& p) {
            p.fillRect(0, 0, kCloseSize, kCloseSize, Qt::black);
            p.setPen(QPen(Qt::cyan, 2));
            p.drawLine(3, 3, 10, 10);
            p.drawLine(10, 3, 3, 10);
        },
        false);
}

}  // namespace

QPixmap toolBoxImage(const QString& objectName) {
    if (objectName == "Image7") return closeButton();
    const auto found = images().constFind(objectName);
    return painted({kImageSize, kImageSize}, [&](QPainter& p) {
        if (found == images().constEnd()) return;
        // The ground goes first, or it would cover the drawing. The pen and empty brush are the
        // starting state the painters rely on: the gates set neither and so come out as hollow
        // light outlines. A name not in the table skips all of this.
        p.fillRect(0, 0, kImageSize, kImageSize, found->ground);
        p.setPen(outline(kLight, 2));
        p.setBrush(Qt::NoBrush);
        found->paint(p);
    });
}

}  // namespace shell::pictures

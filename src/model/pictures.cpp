/*
 * Paints each picture through a callback given to painted with smoothing off, returning the arrow
 * as a pixmap and the hand as a cursor.
 */
#include "model/pictures.h"

#include <QPainterPath>
#include <QPolygon>

#include "model/picture_painting.h"

namespace model::pictures {

QPixmap marker() {
    // Drawn pixel for pixel: at 8 x 16 smoothing would only blur the arrow.
    return painted(
        {8, 16},
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(128, 0, 128));
            // With no pen the shaft fills rows 0 to 8, meeting the head's top edge at 8 without a
            // gap.
            p.drawRect(3, 0, 2, 9);
            p.drawPolygon(QPolygon({{0, 8}, {8, 8}, {4, 16}}));
        },
        false);
}

QCursor handCursor() {
    // A hand with the index finger raised; its tip is the hot spot.
    const QPixmap hand = painted(
        {32, 32},
        [](QPainter& p) {
            QPainterPath path;
            path.moveTo(4.5, 3);
            // Starting at 180 degrees, a sweep of -180 runs clockwise over the top, from (4.5,
            // 2.5) to (8.5, 2.5), rounding the fingertip.
            path.arcTo(4.5, 0.5, 4, 4, 180, -180);
            path.lineTo(8.5, 10);
            path.arcTo(8.5, 8.5, 4, 4, 180, -180);
            path.lineTo(12.5, 11);
            path.arcTo(12.5, 9.5, 4, 4, 180, -180);
            path.lineTo(16.5, 12);
            path.arcTo(16.5, 10.5, 4, 4, 180, -180);
            path.lineTo(20.5, 20);
            path.cubicTo(20.5, 24, 18.5, 26.5, 16.5, 27.5);
            path.lineTo(8.5, 27.5);
            path.lineTo(1.5, 18.5);
            path.cubicTo(0.5, 16.5, 2, 14.5, 4.5, 16.5);
            path.closeSubpath();
            p.setPen(outline(Qt::black));
            p.setBrush(Qt::white);
            p.drawPath(path);
            // The lines between the fingers come after the white fill, which would cover them.
            p.drawLine(QPointF(8.5, 10), QPointF(8.5, 14));
            p.drawLine(QPointF(12.5, 11), QPointF(12.5, 14));
            p.drawLine(QPointF(16.5, 12), QPointF(16.5, 14));
        },
        false);
    // The raised finger's arc peaks at (6.5, 0.5), beside this hot spot.
    return QCursor(hand, 6, 1);
}

}  // namespace model::pictures

/*
 * Paints small pictures in memory, so no image files are needed. Each function fills a fresh
 * pixmap, draws on it and returns it by value.
 */
#include "shell/pictures.h"

#include <QPainter>
#include <QPolygon>

namespace shell::pictures {

namespace {

const QColor kMarkerPurple(128, 0, 128);

// The fill matters: a new QPixmap starts with undefined contents.
QPixmap filled(QSize size, const QColor& colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

}  // namespace

// Shows the key's first two letters: "New" gives "Ne".
QPixmap toolBarButton(const QString& key) {
    QPixmap pixmap = filled({24, 24}, Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, key.left(2));
    return pixmap;
}

QPixmap toolBoxImage(const QString& objectName) {
    if (objectName == "Image7") {
        QPixmap pixmap = filled({14, 14}, Qt::black);
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::cyan, 2));
        painter.drawLine(3, 3, 10, 10);
        painter.drawLine(10, 3, 3, 10);
        return pixmap;
    }
    QPixmap pixmap = filled({41, 41}, QColor(0, 0, 128));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    // Drops the five letters of "Image", so "Image15" shows 15.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, objectName.mid(5));
    return pixmap;
}

QPixmap marker() {
    QPixmap pixmap = filled({8, 16}, Qt::white);
    QPainter painter(&pixmap);
    // Without an outline the stem fills exactly columns 3 and 4, rows 0 to 9, above the downward
    // point.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkerPurple);
    painter.drawRect(3, 0, 2, 10);
    painter.drawPolygon(QPolygon({QPoint(0, 9), QPoint(7, 9), QPoint(4, 15), QPoint(3, 15)}));
    return pixmap;
}

QCursor handCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace shell::pictures

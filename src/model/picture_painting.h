#pragma once

#include <QPainter>
#include <QPixmap>
#include <functional>

// What the picture files share: each picture is painted onto a clear pixmap of its size.
namespace model::pictures {

inline QPixmap painted(QSize size, const std::function<void(QPainter&)>& paint,
                       bool smooth = true) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    paint(painter);
    return pixmap;
}

inline QPen outline(const QColor& colour, double width = 1) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace model::pictures

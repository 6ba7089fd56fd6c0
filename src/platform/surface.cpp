#include "platform/surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kRadiansToSixteenthDegrees = 180.0 * 16.0 / std::numbers::pi;

QRectF circleBounds(Point centre, double radius) {
    const double r = toPixels(radius);
    return {toPixels(centre.x) - r, toPixels(centre.y) - r, 2 * r, 2 * r};
}

}  // namespace

Surface::Surface(QSize pixels) : image_(pixels, QImage::Format_RGB32) { restart(); }

QPen Surface::pen() const {
    QPen pen(toQColor(penColour_));
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Surface::line(Point from, Point to) {
    {
        QPainter painter(&image_);
        painter.setPen(pen());
        painter.drawLine(toPixelPoint(from), toPixelPoint(to));
    }
    pen_ = to;
    report({.kind = Primitive::Kind::Line, .a = from, .b = to});
    changed(QRectF(toPixelPoint(from), toPixelPoint(to)).normalized());
}

void Surface::box(Point corner1, Point corner2) {
    const QRectF rect = QRectF(toPixelPoint(corner1), toPixelPoint(corner2)).normalized();
    {
        QPainter painter(&image_);
        painter.setPen(pen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    pen_ = corner2;
    report({.kind = Primitive::Kind::Box, .a = corner1, .b = corner2});
    changed(rect);
}

void Surface::circle(Point centre, double radius) {
    const QRectF bounds = circleBounds(centre, radius);
    {
        QPainter painter(&image_);
        painter.setPen(pen());
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(bounds);
    }
    pen_ = centre;
    report({.kind = Primitive::Kind::Circle, .a = centre, .radius = radius});
    changed(bounds);
}

void Surface::arc(Point centre, double radius, double start, double end) {
    double span = end - start;
    if (span < 0) span += 2 * std::numbers::pi;
    const QRectF bounds = circleBounds(centre, radius);
    {
        QPainter painter(&image_);
        painter.setPen(pen());
        // Qt counts angles counter-clockwise on the screen from three o'clock, as the drawing does.
        painter.drawArc(bounds, static_cast<int>(std::lround(start * kRadiansToSixteenthDegrees)),
                        static_cast<int>(std::lround(span * kRadiansToSixteenthDegrees)));
    }
    pen_ = centre;
    report({.kind = Primitive::Kind::Arc, .a = centre, .radius = radius, .start = start, .end = end});
    changed(bounds);
}

double Surface::textLineHeight() const { return toTwips(QFontMetricsF(font_).height()); }

void Surface::print(const QString& text) {
    const Point topLeft = pen_;
    const QFontMetricsF metrics(font_);
    const QPointF origin = toPixelPoint(topLeft);
    {
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(toQColor(penColour_));
        painter.drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), text);
    }
    pen_ = {0, topLeft.y + textLineHeight()};
    report({.kind = Primitive::Kind::Text, .a = topLeft, .text = text});
    changed(QRectF(origin, QSizeF(metrics.horizontalAdvance(text), metrics.height())));
}

ColourValue Surface::colourAt(Point p) const {
    const int px = static_cast<int>(std::floor(toPixels(p.x)));
    const int py = static_cast<int>(std::floor(toPixels(p.y)));
    if (!image_.valid(px, py)) return -1;
    return fromQColor(QColor(image_.pixel(px, py)));
}

void Surface::clear() {
    restart();
    pen_ = {};
}

void Surface::setBackColour(ColourValue colour) {
    backColour_ = colour;
    restart();
}

void Surface::setBackgroundPicture(std::optional<QImage> picture) {
    background_ = std::move(picture);
    restart();
}

void Surface::ensureSize(QSize pixels) {
    const QSize grown = image_.size().expandedTo(pixels);
    if (grown == image_.size()) return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(toQColor(backColour_));
    {
        QPainter painter(&larger);
        if (background_) painter.drawImage(0, 0, *background_);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    changed(QRectF(QPointF(0, 0), QSizeF(grown)));
}

void Surface::restart() {
    image_.fill(toQColor(backColour_));
    if (background_) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, *background_);
    }
    changed(QRectF(QPointF(0, 0), QSizeF(image_.size())));
}

void Surface::report(Primitive primitive) const {
    if (!listener_) return;
    primitive.colour = penColour_;
    primitive.penWidth = penWidth_;
    listener_(primitive);
}

void Surface::changed(const QRectF& pixels) const {
    if (!changed_) return;
    // Wide enough for the thickest pen on every side.
    const int margin = penWidth_ + 2;
    changed_(pixels.toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

}  // namespace platform

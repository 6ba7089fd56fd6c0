#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace platform {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kRadiansToSixteenthDegrees = 180.0 * 16.0 / std::numbers::pi;
// Far beyond any window, near enough that Qt's fixed-point rasteriser stays exact.
constexpr double kFarPixels = 1 << 20;
// A pen move is a line of no more than this length: it places the pen and draws nothing.
constexpr double kPenMoveTwips = 1.0;
// A circle whose outline stays within this many pixels of its centre is stamped from a pattern
// instead of painted: opening a painter costs many times what the few pixels of a wire's circle
// do. Larger circles are few and costly to paint anyway.
constexpr int kPatternReach = 24;

// Pixel i covers the twips [15 i, 15 i + 15). Drawing snaps every point to the pixel it falls in
// and colourAt reads that same pixel, so what was drawn at a point is found there again; Qt's own
// rounding of fractional positions differs between lines and small circles.
int pixelOf(double twips) {
    const double pixel = std::floor(toPixels(twips));
    if (std::isnan(pixel)) return static_cast<int>(-kFarPixels);
    return static_cast<int>(std::clamp(pixel, -kFarPixels, kFarPixels));
}

QPoint pixelOf(Point p) {
    return {pixelOf(p.x), pixelOf(p.y)};
}

// The circle's centre is snapped like any other point; its radius stays as it is, so a wire's
// circles of 10 twips (two thirds of a pixel) cover their centre pixel, where a radius rounded to
// one pixel would leave a hole in the middle.
double pixelRadius(double twips) {
    return std::isfinite(twips) ? std::min(std::abs(toPixels(twips)), kFarPixels) : 0;
}

QRectF circleBounds(QPoint centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// Qt strokes a circle narrower than its pen as a hollow ring; the outline of such a circle is
// the pen's disc moved along it, so it is painted that way.
bool penWiderThanCircle(const QRectF& bounds, int penWidth) {
    return penWidth > 1 && std::min(bounds.width(), bounds.height()) < penWidth;
}

void stampAlong(QPainter& painter, const QRectF& bounds, double start, double span) {
    const double radius = bounds.width() / 2;
    const double width = painter.pen().widthF();
    const int steps = 1 + static_cast<int>(std::ceil(std::abs(span) * radius));
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + span * i / steps;
        const QPointF at = bounds.center() + radius * QPointF(std::cos(angle), -std::sin(angle));
        painter.drawEllipse(at, width / 2, width / 2);
    }
}

void paintOutline(QPainter& painter, const QRectF& bounds, int penWidth) {
    if (penWiderThanCircle(bounds, penWidth))
        stampAlong(painter, bounds, 0, kFullTurn);
    else
        painter.drawEllipse(bounds);
}

void setPen(QPainter& painter, ColourValue colour, int width) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(toQColor(colour));
    pen.setWidth(std::max(width, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

int sixteenthDegrees(double radians) {
    return static_cast<int>(std::lround(radians * kRadiansToSixteenthDegrees));
}

ColourValue colourOfPixel(const QImage& image, QPoint pixel) {
    return image.valid(pixel) ? fromQColor(QColor(image.pixel(pixel))) : -1;
}

}  // namespace

Surface::Surface(QSize pixels) : image_(pixels, QImage::Format_RGB32) {
    setFont(font_);
    restart();
}

void Surface::setFont(const QFont& font) {
    font_ = font;
    // Smoothed glyph edges would mix the pen colour with what lies behind and make pixels vary.
    font_.setStyleStrategy(QFont::NoAntialias);
}

template <class Draw>
void Surface::paint(Draw draw) {
    if (image_.isNull()) return;
    QPainter painter(&image_);
    setPen(painter, penColour_, penWidth_);
    draw(painter);
}

void Surface::line(Point from, Point to) {
    const QPoint a = pixelOf(from);
    const QPoint b = pixelOf(to);
    if (std::hypot(to.x - from.x, to.y - from.y) > kPenMoveTwips)
        paint([&](QPainter& painter) { painter.drawLine(a, b); });
    pen_ = to;
    report({.kind = Primitive::Kind::Line, .a = from, .b = to});
    changed(QRect(a, b).normalized());
}

void Surface::box(Point corner1, Point corner2) {
    const QRectF rect = QRectF(pixelOf(corner1), pixelOf(corner2)).normalized();
    paint([&](QPainter& painter) { painter.drawRect(rect); });
    pen_ = corner2;
    report({.kind = Primitive::Kind::Box, .a = corner1, .b = corner2});
    changed(rect);
}

void Surface::circle(Point centre, double radius) {
    circles(std::span(&centre, 1), radius);
}

void Surface::circles(std::span<const Point> centres, double radius) {
    const double r = pixelRadius(radius);
    QRect area;
    for (const Point centre : centres) {
        const QRectF bounds = circleBounds(pixelOf(centre), r);
        drawCircle(bounds);
        pen_ = centre;
        report({.kind = Primitive::Kind::Circle, .a = centre, .radius = radius});
        area |= changedArea(bounds);
    }
    if (changed_ && !area.isNull()) changed_(area);
}

void Surface::drawCircle(const QRectF& bounds) {
    if (image_.isNull()) return;
    const double r = bounds.width() / 2;
    if (r + penWidth_ >= kPatternReach) {
        paint([&](QPainter& painter) { paintOutline(painter, bounds, penWidth_); });
        return;
    }
    const QPoint centre = bounds.center().toPoint();
    const QRgb colour = toQColor(penColour_).rgb();
    for (const QPoint offset : circlePattern(r).pixels) {
        const QPoint at = centre + offset;
        // The image is always 32-bit RGB, one QRgb per pixel.
        if (image_.valid(at)) reinterpret_cast<QRgb*>(image_.scanLine(at.y()))[at.x()] = colour;
    }
}

const Surface::CirclePattern& Surface::circlePattern(double radius) {
    if (pattern_.radius == radius && pattern_.penWidth == penWidth_) return pattern_;
    // Without smoothing a pixel is either the pen colour or untouched, so the pattern holds for
    // every colour; and every circle of the size is the same pixels moved, where painting each
    // afresh lets Qt's rounding of its fractional edges add or drop one now and then.
    // Room for the pen beyond the circle on every side.
    const int reach = static_cast<int>(std::ceil(radius)) + std::max(penWidth_, 1) + 1;
    const int side = 2 * reach + 1;
    QImage pattern(side, side, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    {
        QPainter painter(&pattern);
        setPen(painter, kBlack, penWidth_);
        paintOutline(painter, circleBounds({reach, reach}, radius), penWidth_);
    }
    pattern_ = {.radius = radius, .penWidth = penWidth_, .pixels = {}};
    const QRgb untouched = QColor(Qt::white).rgb();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (pattern.pixel(x, y) != untouched)
                pattern_.pixels.emplace_back(x - reach, y - reach);
    return pattern_;
}

void Surface::arc(Point centre, double radius, double start, double end) {
    // Qt counts angles counter-clockwise on the screen from three o'clock, as the drawing does;
    // an arc from 3.5 to 0 runs on through the lowest point, not back over the top.
    double span = end - start;
    if (span < 0) span = std::fmod(span, kFullTurn) + kFullTurn;
    if (span > kFullTurn) span = std::fmod(span, kFullTurn);
    if (!std::isfinite(span)) span = 0;
    const QRectF bounds = circleBounds(pixelOf(centre), pixelRadius(radius));
    paint([&](QPainter& painter) {
        if (penWiderThanCircle(bounds, penWidth_))
            stampAlong(painter, bounds, start, span);
        else
            painter.drawArc(bounds, sixteenthDegrees(std::fmod(start, kFullTurn)),
                            sixteenthDegrees(span));
    });
    pen_ = centre;
    report(
        {.kind = Primitive::Kind::Arc, .a = centre, .radius = radius, .start = start, .end = end});
    changed(bounds);
}

double Surface::textLineHeight() const {
    return toTwips(QFontMetrics(font_).height());
}

void Surface::print(const QString& text) {
    const Point topLeft = pen_;
    const QFontMetrics metrics(font_);
    const QPoint origin = pixelOf(topLeft);
    paint([&](QPainter& painter) {
        painter.setFont(font_);
        painter.drawText(origin + QPoint(0, metrics.ascent()), text);
    });
    pen_ = {0, topLeft.y + textLineHeight()};
    report({.kind = Primitive::Kind::Text, .a = topLeft, .text = text});
    changed(QRect(origin, QSize(metrics.horizontalAdvance(text), metrics.height())));
}

ColourValue Surface::colourAt(Point p) const {
    return colourOfPixel(image_, pixelOf(p));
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
        if (!image_.isNull()) painter.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    changed(QRectF(QPointF(0, 0), QSizeF(grown)));
}

void Surface::restart() {
    if (image_.isNull()) return;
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

QRect Surface::changedArea(const QRectF& pixels) const {
    // Wide enough for the thickest pen on every side.
    const int margin = std::max(penWidth_, 1) + 2;
    return pixels.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void Surface::changed(const QRectF& pixels) const {
    if (changed_) changed_(changedArea(pixels));
}

std::vector<ColourValue> Surface::coloursAlong(Point from, Point to) const {
    const QPoint first = pixelOf(from);
    const QPoint last = pixelOf(to);
    const QPoint run = last - first;
    const QPoint step(std::clamp(run.x(), -1, 1), std::clamp(run.y(), -1, 1));
    const std::size_t count = std::max(std::abs(run.x()), std::abs(run.y())) + 1;
    std::vector<ColourValue> colours;
    colours.reserve(count);
    for (QPoint pixel = first; colours.size() < count; pixel += step)
        colours.push_back(colourOfPixel(image_, pixel));
    return colours;
}

}  // namespace platform

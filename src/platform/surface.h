#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/units.h"

namespace platform {

// One drawing operation as the caller gave it, in twips; the surface reports these to its
// listener so that tests can see what was drawn without decoding pixels.
struct Primitive {
    enum class Kind { Line, Box, Circle, Arc, Text };
    Kind kind = Kind::Line;
    Point a;            // line/box: first point; circle/arc: centre; text: top-left corner
    Point b;            // line/box: second point
    double radius = 0;  // circle and arc
    double start = 0;   // arc, radians
    double end = 0;     // arc, radians
    QString text;       // text
    ColourValue colour = kBlack;
    int penWidth = 1;
};

// The window's drawing surface: a persistent image drawn in twips without antialiasing, with a
// pen (colour, width, position) that every operation uses and moves, and a text that ends its line.
class Surface {
public:
    using Listener = std::function<void(const Primitive&)>;

    explicit Surface(QSize pixels);

    void line(Point from, Point to);
    void box(Point corner1, Point corner2);
    void circle(Point centre, double radius);
    // Circles of one radius drawn as one change: the listener sees each, the view one area.
    void circles(std::span<const Point> centres, double radius);
    // Counter-clockwise on the screen from start to end, 0 pointing right, radians.
    void arc(Point centre, double radius, double start, double end);
    // Printed at the pen; afterwards the pen stands at x 0, one text line below the text's top.
    void print(const QString& text);

    // The colour of the image at a point, -1 outside the surface.
    ColourValue colourAt(Point p) const;
    // The colours of the pixels of a horizontal or vertical run, from the pixel of `from` to the
    // pixel of `to`, both included, in that order; -1 for pixels outside the surface.
    std::vector<ColourValue> coloursAlong(Point from, Point to) const;

    // Erases all drawing down to the back colour and background picture; the pen goes to (0, 0).
    void clear();

    ColourValue penColour() const { return penColour_; }
    void setPenColour(ColourValue colour) { penColour_ = colour; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int pixels) { penWidth_ = pixels; }
    Point penPosition() const { return pen_; }
    void setPenPosition(Point p) { pen_ = p; }

    ColourValue backColour() const { return backColour_; }
    // Repaints the whole surface in the colour: all drawing is erased.
    void setBackColour(ColourValue colour);

    // Setting or removing the picture restarts the image from it: earlier drawing is lost.
    void setBackgroundPicture(std::optional<QImage> picture);
    bool hasBackgroundPicture() const { return background_.has_value(); }

    const QFont& font() const { return font_; }
    // Texts are drawn without smoothing, so the font is kept with that strategy.
    void setFont(const QFont& font);
    // Height of one printed text line, in twips.
    double textLineHeight() const;

    // The persistent image: everything drawn so far over the back colour and the picture.
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }
    // Grows the image (never shrinks it), keeping what is drawn.
    void ensureSize(QSize pixels);

    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Called after every drawing change with the changed area in pixels, so a view can repaint.
    void setChangeNotifier(std::function<void(const QRect&)> notifier) {
        changed_ = std::move(notifier);
    }

private:
    // The pixels of a small circle's outline as offsets from its centre pixel, for the radius
    // and pen width it was made with.
    struct CirclePattern {
        double radius = -1;
        int penWidth = 0;
        std::vector<QPoint> pixels;
    };

    void restart();
    void report(Primitive primitive) const;
    // The pixels a drawing within these bounds may change, the pen's reach included.
    QRect changedArea(const QRectF& pixels) const;
    void changed(const QRectF& pixels) const;
    void drawCircle(const QRectF& bounds);
    const CirclePattern& circlePattern(double radius);
    // Runs the drawing with a painter set to the pen; nothing when the image is empty.
    template <class Draw>
    void paint(Draw draw);

    QImage image_;
    std::optional<QImage> background_;
    ColourValue penColour_ = kBlack;
    ColourValue backColour_ = kWhite;
    int penWidth_ = 1;
    Point pen_;
    QFont font_;
    Listener listener_;
    std::function<void(const QRect&)> changed_;
    // Kept for the next circle of the same size: a wire draws thousands alike.
    CirclePattern pattern_;
};

}  // namespace platform

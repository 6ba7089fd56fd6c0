#pragma once

#include <QApplication>
#include <QMetaType>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/surface.h"
#include "support/form1_fixture.h"

// Points in test tables.
Q_DECLARE_METATYPE(platform::Point)

namespace testing_support {

// Colours that stand out from the black and white a drawing starts with.
inline constexpr platform::ColourValue kRed = platform::rgbValue(255, 0, 0);
inline constexpr platform::ColourValue kGreen = platform::rgbValue(0, 160, 0);
inline constexpr platform::ColourValue kBlue = platform::rgbValue(0, 0, 255);

// Whether the surface shows the colour within `reach` pixels of a point given in twips. A pixel
// or so of slack keeps the checks independent of how the painter rounds tiny shapes.
inline bool colourNear(const platform::Surface& surface, platform::Point p,
                       platform::ColourValue colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (surface.colourAt({p.x + dx * platform::kTwipsPerPixel,
                                  p.y + dy * platform::kTwipsPerPixel}) == colour)
                return true;
    return false;
}

// Whether the surface shows the colour all along the straight stretch between two points: at
// every pixel step along it, with a pixel of slack only across it, so that a gap in the
// stretch shows however the painter rounds a slanted line.
inline bool colourAlong(const platform::Surface& surface, platform::Point from, platform::Point to,
                        platform::ColourValue colour) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const int steps = static_cast<int>(
        std::ceil(std::max(std::abs(dx), std::abs(dy)) / platform::kTwipsPerPixel));
    const platform::Point across = std::abs(dx) >= std::abs(dy)
                                       ? platform::Point{0, platform::kTwipsPerPixel}
                                       : platform::Point{platform::kTwipsPerPixel, 0};
    for (int i = 0; i <= steps; ++i) {
        const double part = steps > 0 ? double(i) / steps : 0;
        const platform::Point at{from.x + dx * part, from.y + dy * part};
        bool shown = false;
        for (int side = -1; side <= 1 && !shown; ++side)
            shown = surface.colourAt({at.x + side * across.x, at.y + side * across.y}) == colour;
        if (!shown) return false;
    }
    return true;
}

// A mouse move over the drawing with these buttons held, at a point in twips. (QTest moves the
// mouse only with no button held.)
inline void moveMouse(Form1Fixture& f, double x, double y,
                      Qt::MouseButtons buttons = Qt::NoButton) {
    const QPoint pixel = Form1Fixture::pixelOf(x, y);
    QMouseEvent event(QEvent::MouseMove, pixel, f.canvas()->mapToGlobal(pixel), Qt::NoButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(f.canvas(), &event);
}

}  // namespace testing_support

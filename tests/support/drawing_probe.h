#pragma once

#include <QApplication>
#include <QMetaType>
#include <QMouseEvent>
#include <QWidget>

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

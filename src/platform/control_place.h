#pragma once

// Placing the window's controls: places in twips, caption fonts, back colours.

#include <QFont>
#include <QRect>
#include <QString>

#include <QPalette>
#include <QWidget>

#include "platform/colour.h"
#include "platform/units.h"

namespace platform {

// A control's place given in twips (left, top, width, height), in the canvas's pixels.
inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A control's caption font; where the family is missing the platform picks its nearest match.
inline QFont controlFont(const char* family, double points, bool bold) {
    // MS Sans Serif is a Windows face. Where it is missing, the faces made to Arial's widths come
    // close to it, while the general fallback is often so much wider that captions get clipped.
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            "MS Sans Serif", {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica"});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Fills the control's background with the colour. Buttons (option buttons too) fill from the
// Button role, frames and labels from Window: the colour goes to the role the control fills from.
inline void paintBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
}

}  // namespace platform

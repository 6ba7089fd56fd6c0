#pragma once

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QTest>
#include <memory>
#include <vector>

#include "model/pictures.h"
#include "platform/surface.h"
#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"

namespace testing_support {

// The real main window with scripted dialogs and a recording printer, driven as a user would:
// keys and mouse on the drawing, menu items by object name. Every primitive drawn is kept.
class Form1Fixture {
public:
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    std::unique_ptr<shell::Form1> form;
    std::vector<platform::Primitive> drawn;

    Form1Fixture() {
        form = std::make_unique<shell::Form1>(dialogs, printer);
        form->surface().setListener([this](const platform::Primitive& p) { drawn.push_back(p); });
    }

    model::DrawingState& state() { return form->state(); }
    platform::Surface& surface() { return form->surface(); }
    shell::CanvasWidget* canvas() { return form->canvas(); }

    // Triggers the menu item (or tool bar button) with that object name; false if there is none.
    bool trigger(const QString& objectName) {
        QAction* item = form->action(objectName);
        if (!item) return false;
        item->trigger();
        return true;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(canvas(), key, modifiers);
    }
    void type(char character) { QTest::keyClick(canvas(), character); }

    // Mouse events at a point given in twips.
    static QPoint pixelOf(double x, double y) {
        return {platform::twipsToPixels(x), platform::twipsToPixels(y)};
    }
    void press(Qt::MouseButton button, double x, double y) {
        QTest::mousePress(canvas(), button, Qt::NoModifier, pixelOf(x, y));
    }
    void release(Qt::MouseButton button, double x, double y) {
        QTest::mouseRelease(canvas(), button, Qt::NoModifier, pixelOf(x, y));
    }

    // What the canvas shows over a rectangle of it, its controls included.
    QImage shownAt(const QRect& pixels) {
        // A window never shown has not yet given the canvas its size.
        form->layout()->activate();
        return canvas()->grab(pixels).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Whether the canvas shows the marker's picture over the drawing with its top-left corner
    // at this pixel.
    bool markerShownAt(QPoint topLeft) {
        const QPixmap marker = model::pictures::marker();
        const QRect place(topLeft, marker.size());
        QImage expected = surface().image().copy(place);
        QPainter(&expected).drawPixmap(0, 0, marker);
        return shownAt(place) == expected;
    }
    // Whether the canvas shows the bare drawing there: no marker, no control.
    bool drawingShownAt(const QRect& pixels) {
        return shownAt(pixels) == surface().image().copy(pixels);
    }

    // The primitives drawn since the last call.
    std::vector<platform::Primitive> takeDrawn() { return std::exchange(drawn, {}); }
};

}  // namespace testing_support

#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "platform/surface.h"

namespace shell {

// Shows the surface's persistent image and hands mouse and key events on, in twips. It holds the
// keyboard focus while the user draws, and takes the arrow keys before any focus chain can.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    // Button codes: 1 left, 2 right, 4 middle; for a move, the sum of the buttons held.
    struct Handlers {
        std::function<void(int button, double x, double y)> mouseDown;
        std::function<void(int buttons, double x, double y)> mouseMove;
        std::function<void(int button, double x, double y)> mouseUp;
        std::function<void(int keyCode, int shift)> keyDown;
        std::function<void(int keyAscii)> keyPress;
        std::function<void()> resized;
    };

    CanvasWidget(platform::Surface& surface, QWidget* parent = nullptr);

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // The current-point marker `Picture1` is a picture painted over the drawing, not a
    // control: every mouse event over it goes to the drawing beneath.
    void setMarkerPicture(const QPixmap& picture);
    void setMarkerPlace(QPoint topLeft);
    void setMarkerShown(bool shown);

    // The virtual-key code of a Qt key (37 left, 38 up, 39 right, 40 down,
    // letters and digits as their upper-case character codes); 0 for keys it has no code for.
    static int keyCodeOf(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether a control that takes clicks lies on the drawing at this pixel.
    bool controlAt(QPoint pixel) const;
    QRect markerRect() const { return {markerPlace_, markerPicture_.size()}; }

    platform::Surface& surface_;
    Handlers handlers_;
    bool pressedOnControl_ = false;
    QPixmap markerPicture_;
    QPoint markerPlace_;
    bool markerShown_ = true;
};

}  // namespace shell

#include "shell/canvas_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace shell {

namespace {

int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int buttonsHeld(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

CanvasWidget::CanvasWidget(platform::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    setObjectName("canvas");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    surface_.setChangeNotifier([this](const QRect& area) { update(area); });
}

int CanvasWidget::keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
            return 91;
        case Qt::Key_Super_R:
            return 92;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            break;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    return 0;
}

bool CanvasWidget::event(QEvent* event) {
    // Tab and the arrow keys would otherwise move the focus; on the drawing they draw.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                event->accept();
                return true;
            default:
                break;
        }
    }
    return QWidget::event(event);
}

void CanvasWidget::setMarkerPicture(const QPixmap& picture) {
    update(markerRect());
    markerPicture_ = picture;
    update(markerRect());
}

void CanvasWidget::setMarkerPlace(QPoint topLeft) {
    if (topLeft == markerPlace_) return;
    const QRect before = markerRect();
    markerPlace_ = topLeft;
    if (!markerShown_) return;
    // A step moves the marker by a few pixels: one rectangle covers both places.
    if (before.intersects(markerRect())) {
        update(before | markerRect());
    } else {
        update(before);
        update(markerRect());
    }
}

void CanvasWidget::setMarkerShown(bool shown) {
    if (shown == markerShown_) return;
    markerShown_ = shown;
    update(markerRect());
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The surface grows with the widget, so its image always covers what is to be painted.
    for (const QRect& area : event->region()) painter.drawImage(area, surface_.image(), area);
    if (markerShown_ && event->rect().intersects(markerRect()))
        painter.drawPixmap(markerPlace_, markerPicture_);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    surface_.ensureSize(size());
    QWidget::resizeEvent(event);
    if (handlers_.resized) handlers_.resized();
}

bool CanvasWidget::controlAt(QPoint pixel) const {
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden() &&
            !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            widget->geometry().contains(pixel))
            return true;
    }
    return false;
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A click on a control lying on the drawing (tool box, status bar) belongs to that
    // control, not to the drawing, even when the control passes it on; so do its moves and its
    // release.
    pressedOnControl_ = controlAt(event->position().toPoint());
    if (pressedOnControl_) return;
    if (handlers_.mouseDown)
        handlers_.mouseDown(buttonCode(event->button()), platform::toTwips(event->position().x()),
                            platform::toTwips(event->position().y()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    // A button pressed on a control holds the mouse for that control until it is released: the
    // moves of that drag are not the drawing's, however far they wander over it.
    if (pressedOnControl_ && event->buttons() != Qt::NoButton) return;
    if (handlers_.mouseMove)
        handlers_.mouseMove(buttonsHeld(event->buttons()), platform::toTwips(event->position().x()),
                            platform::toTwips(event->position().y()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(pressedOnControl_, false)) return;
    if (handlers_.mouseUp)
        handlers_.mouseUp(buttonCode(event->button()), platform::toTwips(event->position().x()),
                          platform::toTwips(event->position().y()));
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    // Keys a child control (the value box) left unhandled bubble up here; they are not the
    // drawing's keys.
    if (QWidget* focus = QApplication::focusWidget();
        focus && focus != this && isAncestorOf(focus)) {
        event->ignore();
        return;
    }
    // One key-down for every press (auto-repeat included), then one key-press if it types.
    if (handlers_.keyDown) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        const int shift = (mods & Qt::ShiftModifier ? 1 : 0) |
                          (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
        handlers_.keyDown(keyCodeOf(*event), shift);
    }
    const QString text = event->text();
    if (handlers_.keyPress && text.size() == 1 && text.at(0).unicode() < 256 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        handlers_.keyPress(text.at(0).unicode());
    event->accept();
}

}  // namespace shell

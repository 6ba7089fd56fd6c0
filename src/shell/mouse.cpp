// The mouse on the drawing: the left button sets the current point and drives the pencil, line,
// rectangle and eraser; the right button opens the pop-up menu. Also the tool selectors and the
// erase-mode toggle.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <functional>

#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/status_bar.h"

namespace shell {

namespace {

using platform::Point;

constexpr int kLeft = 1;
constexpr int kRight = 2;

constexpr int kErasePenWidth = 10;
constexpr int kNormalPenWidth = 2;
constexpr double kEraserRadius = 100;
// The eraser paints a small cross of circles around the mouse, centre first.
constexpr Point kEraserOffsets[] = {{0, 0},   {-10, 0}, {10, 0},  {0, -10}, {0, 10},
                                    {-20, 0}, {20, 0},  {0, -20}, {0, 20},  {-30, 0},
                                    {30, 0},  {0, -30}, {0, 30}};
// The eraser outline's top-left corner from the mouse.
constexpr Point kOutlineOffset = {-225, -150};

// Puts one tool on and the two others off.
void selectTool(int& on, int& off1, int& off2) {
    on = 1;
    if (off1 == 1) off1 = 0;
    if (off2 == 1) off2 = 0;
}

}  // namespace

// The pop-up menu takes the mouse while it is open, so the release of the right button that
// opened it arrives there instead of on the drawing. This hands that one release back.
class PopupReleaseRelay : public QObject {
public:
    PopupReleaseRelay(QMenu* menu, QWidget* canvas, std::function<void(QPoint)> released)
        : QObject(menu), canvas_(canvas), released_(std::move(released)) {
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToHide, this, [this] { pending_ = false; });
    }

    void expectRelease() { pending_ = true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (pending_ && event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                pending_ = false;
                released_(canvas_->mapFromGlobal(mouse->globalPosition().toPoint()));
            }
        }
        return false;
    }

private:
    QWidget* canvas_;
    std::function<void(QPoint)> released_;
    bool pending_ = false;
};

void Form1::Form_MouseDown(int button, double x, double y) {
    if (button == kLeft) {
        state_.x = x;
        state_.y = y;
        surface_.setPenPosition({x, y});
    } else if (button == kRight) {
        if (!popupRelay_)
            popupRelay_ = new PopupReleaseRelay(popupMenu_, canvas_, [this](QPoint pixel) {
                Form_MouseUp(kRight, platform::toTwips(pixel.x()), platform::toTwips(pixel.y()));
            });
        popupRelay_->expectRelease();
        // Not exec: the menu must not hold this handler (and a test) until it closes.
        popupMenu_->popup(
            canvas_->mapToGlobal(QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y))));
    }
}

void Form1::Form_MouseMove(int buttons, double x, double y) {
    if (buttons == kLeft && state_.pencmode == 1) surface_.line(surface_.penPosition(), {x, y});

    statusBar_->setMessage(state_.erasing == 1 ? " Press 'E' to return to normal mode "
                                               : " Press F1 for Help ");

    if (state_.erasing == 1) {
        eraserOutline_->move(platform::twipsToPixels(x + kOutlineOffset.x),
                             platform::twipsToPixels(y + kOutlineOffset.y));
        eraserOutline_->show();
    } else {
        eraserOutline_->hide();
    }

    if (state_.erasing == 1 && buttons == kLeft) {
        surface_.setPenColour(state_.backcol);
        for (const Point& offset : kEraserOffsets)
            surface_.circle({x + offset.x, y + offset.y}, kEraserRadius);
    }

    if (state_.dragbox == 1) toolBox_->move(platform::twipsToPixels(x), platform::twipsToPixels(y));
}

void Form1::Form_MouseUp(int button, double x, double y) {
    state_.saved = 0;
    if (button == kLeft) placeMarkerAbove(x, y);
    state_.upx = x;
    state_.upy = y;
    if (button == kLeft && state_.linemode == 1)
        surface_.line(surface_.penPosition(), {state_.upx, state_.upy});
    if (button == kLeft && state_.rectmode == 1)
        surface_.box(surface_.penPosition(), {state_.upx, state_.upy});
}

void Form1::eraser1(double&, double&) {
    // Each of the three flips from its own value; none is derived from another.
    surface_.setPenWidth(surface_.penWidth() == kErasePenWidth ? kNormalPenWidth : kErasePenWidth);
    state_.erasing = state_.erasing == 0 ? 1 : 0;
    eraseBanner_->setHidden(!eraseBanner_->isHidden());
}

void Form1::endEraseMode() {
    surface_.setPenWidth(kNormalPenWidth);
    eraseBanner_->hide();
}

void Form1::linee_Click() {
    selectTool(state_.linemode, state_.rectmode, state_.pencmode);
}
void Form1::lineee_Click() {
    linee_Click();
}
void Form1::pencil1_Click() {
    selectTool(state_.pencmode, state_.rectmode, state_.linemode);
}
void Form1::penc_Click() {
    pencil1_Click();
}
void Form1::rectan_Click() {
    selectTool(state_.rectmode, state_.linemode, state_.pencmode);
}
void Form1::rectang_Click() {
    rectan_Click();
}
void Form1::eraser_Click() {
    eraser1(state_.x, state_.y);
}
void Form1::eras_Click() {
    eraser1(state_.x, state_.y);
}

}  // namespace shell

// The tool box: a light grey frame at the left edge with its title, close button and the eleven
// images that place the most used symbols; the box can be picked up by its title or frame and
// follows the mouse until it is put down again.
#include <QAction>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "model/pictures.h"
#include "platform/control_place.h"
#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/pictures.h"
#include "shell/status_bar.h"
#include "symbols/electrical/passives.h"

namespace shell {

using platform::controlFont;
using platform::paintBackground;
using platform::twipsRect;

namespace {

constexpr platform::ColourValue kToolBoxGrey = 14737632;
constexpr char kDragHint[] = "Click once and drag";

struct ToolBoxImage {
    const char* name;
    const char* toolTip;
    void (Form1::*click)();
    void (Form1::*mouseMove)();
};

// Top to bottom, 600 twips apart.
constexpr ToolBoxImage kToolBoxImages[] = {
    {"Image15", "RESISTANCE", &Form1::Image15_Click, &Form1::Image15_MouseMove},
    {"Image16", "INDUCTANCE", &Form1::Image16_Click, &Form1::Image16_MouseMove},
    {"Image17", "CAPACITANCE", &Form1::Image17_Click, &Form1::Image17_MouseMove},
    {"Image18", "SUPPLY", &Form1::Image18_Click, &Form1::Image18_MouseMove},
    {"Image19", "BATTERY", &Form1::Image19_Click, &Form1::Image19_MouseMove},
    {"Image1", "AND GATE", &Form1::Image1_Click, &Form1::Image1_MouseMove},
    {"Image2", "OR GATE", &Form1::Image2_Click, &Form1::Image2_MouseMove},
    {"Image3", "NOT GATE", &Form1::Image3_Click, &Form1::Image3_MouseMove},
    {"Image4", "NOR GATE", &Form1::Image4_Click, &Form1::Image4_MouseMove},
    {"Image5", "NAND GATE", &Form1::Image5_Click, &Form1::Image5_MouseMove},
    {"Image20", "ERASER", &Form1::Image20_Click, &Form1::Image20_MouseMove},
};
constexpr double kFirstImageTop = 420;
constexpr double kImageStep = 600;
constexpr double kImageSize = 615;

// Turns the mouse on the tool box's controls into their clicks and moves. A click is a left press
// and release on the same control; a double click counts once. Nothing done with the mouse on the
// box is the drawing's, except a move with no button over the title or the frame: that is handed
// to `passOn` with its place on the drawing, in pixels.
class ToolBoxMouse : public QObject {
public:
    struct Handlers {
        std::function<void()> click;
        std::function<void()> mouseMove;  // none: the move is passed on
    };

    ToolBoxMouse(QWidget* box, std::function<void(QPoint)> passOn)
        : QObject(box), drawing_(box->parentWidget()), passOn_(std::move(passOn)) {}

    void watch(QWidget* control, Handlers handlers) {
        control->installEventFilter(this);
        control->setMouseTracking(true);
        handlers_.insert(control, std::move(handlers));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto found = handlers_.constFind(watched);
        if (found == handlers_.cend()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                pressed_ = mouse->button() == Qt::LeftButton ? watched : nullptr;
                return true;
            }
            case QEvent::MouseButtonDblClick:
                pressed_ = nullptr;
                return true;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const bool click =
                    mouse->button() == Qt::LeftButton && pressed_ == watched &&
                    static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
                pressed_ = nullptr;
                // The handler may hide the control; nothing of it is used after this.
                if (click) found->click();
                return true;
            }
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (found->mouseMove)
                    found->mouseMove();
                else if (mouse->buttons() == Qt::NoButton)
                    passOn_(static_cast<QWidget*>(watched)->mapTo(drawing_,
                                                                  mouse->position().toPoint()));
                return true;
            }
            default:
                return false;
        }
    }

private:
    QWidget* drawing_;
    std::function<void(QPoint)> passOn_;
    QHash<QObject*, Handlers> handlers_;
    QObject* pressed_ = nullptr;
};

QLabel* addImage(QWidget* box, const QString& name, const QString& toolTip, const QRect& place) {
    auto* image = new QLabel(box);
    image->setObjectName(name);
    image->setPixmap(pictures::toolBoxImage(name));
    image->setScaledContents(true);
    image->setToolTip(toolTip);
    image->setCursor(model::pictures::handCursor());
    image->setGeometry(place);
    return image;
}

}  // namespace

void Form1::buildToolBox() {
    toolBox_ = new QFrame(canvas_);
    toolBox_->setObjectName("Frame2");
    toolBox_->setGeometry(twipsRect(20, 550, 855, 7320));
    toolBox_->setToolTip(kDragHint);
    toolBox_->setCursor(Qt::SizeAllCursor);
    paintBackground(toolBox_, platform::toQColor(kToolBoxGrey));
    // Picked up, the box has its corner under the pointer, which is then over the box itself
    // after nearly every move; those moves are the window's, so that the box keeps following.
    auto* mouse = new ToolBoxMouse(toolBox_, [this](QPoint pixel) {
        if (state_.dragbox == 1)
            Form_MouseMove(0, platform::toTwips(pixel.x()), platform::toTwips(pixel.y()));
    });
    mouse->watch(toolBox_, {.click = [this] { Frame2_Click(); }});

    // The outline behind the images.
    auto* backing = new QFrame(toolBox_);
    backing->setObjectName("Shape2");
    backing->setFrameShape(QFrame::Box);
    backing->setAttribute(Qt::WA_TransparentForMouseEvents);
    backing->setGeometry(twipsRect(0, 0, 855, 7200));

    auto* title = new QLabel("TOOLS", toolBox_);
    title->setObjectName("Label1");
    title->setFont(controlFont("Arial", 8.25, true));
    title->setToolTip(kDragHint);
    title->setCursor(Qt::SizeAllCursor);
    // 15 twips wider than designed, up to the close image, so that the bold stand-in shows the
    // last letter.
    title->setGeometry(twipsRect(70, 15, 570, 210));
    // A caption bar of its own, so that the title reads on whatever back colour the box takes.
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    mouse->watch(title, {.click = [this] { Label1_Click(); }});

    QLabel* close = addImage(toolBox_, "Image7", "Close", twipsRect(645, 15, 210, 210));
    mouse->watch(
        close, {.click = [this] { Image7_Click(); }, .mouseMove = [this] { Image7_MouseMove(); }});

    // The rule under the title, from (0, 220) to (840, 220); a click on it is the frame's.
    auto* rule = new QFrame(toolBox_);
    rule->setObjectName("Line1");
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    rule->setGeometry(twipsRect(0, 220, 840, 15));
    paintBackground(rule, Qt::black);

    double top = kFirstImageTop;
    for (const ToolBoxImage& design : kToolBoxImages) {
        QLabel* image = addImage(toolBox_, QString::fromLatin1(design.name),
                                 QString::fromLatin1(design.toolTip),
                                 twipsRect(120, top, kImageSize, kImageSize));
        mouse->watch(image, {.click = [this, click = design.click] { (this->*click)(); },
                             .mouseMove = [this, move = design.mouseMove] { (this->*move)(); }});
        top += kImageStep;
    }
}

// Each image runs exactly what the symbol's menu item runs, on the current point.
void Form1::Image15_Click() {
    symbols::electrical::resistor(*this);
}
void Form1::Image16_Click() {
    symbols::electrical::inductor(*this);
}
void Form1::Image17_Click() {
    symbols::electrical::capacitor(*this);
}
void Form1::Image18_Click() {
    suppl(state_.x, state_.y);
}
void Form1::Image19_Click() {
    batter(state_.x, state_.y);
}
void Form1::Image1_Click() {
    and_Click();
}
void Form1::Image2_Click() {
    or_Click();
}
void Form1::Image3_Click() {
    notgate(state_.x, state_.y);
}
void Form1::Image4_Click() {
    nor_Click();
}
void Form1::Image5_Click() {
    nand_Click();
}

void Form1::Image20_Click() {
    // Only the click that turns erase mode on says how to leave it; turning it off leaves the
    // panel as it was.
    if (state_.erasing == 0) statusBar_->setMessage(" Press 'E' to return to normal mode ");
    eraser1(state_.x, state_.y);
}

void Form1::Image7_Click() {
    toolBox_->hide();
    invertCheckMark("toolbox");
}

void Form1::Label1_Click() {
    state_.dragbox = state_.dragbox == 1 ? 0 : 1;
}
void Form1::Frame2_Click() {
    Label1_Click();
}

// The hints keep their blanks exactly: they are the panel's whole text.
void Form1::Image7_MouseMove() {
    statusBar_->setMessage(" Click to Close the ToolBox ");
}
void Form1::Image15_MouseMove() {
    statusBar_->setMessage(" Click to draw RESISTANCE");
}
void Form1::Image16_MouseMove() {
    statusBar_->setMessage(" Click to draw INDUCTANCE ");
}
void Form1::Image17_MouseMove() {
    statusBar_->setMessage(" Click to draw CAPACITANCE ");
}
void Form1::Image18_MouseMove() {
    statusBar_->setMessage(" Click to draw SUPPLY");
}
void Form1::Image19_MouseMove() {
    statusBar_->setMessage(" Click to draw BATTERY");
}
void Form1::Image1_MouseMove() {
    statusBar_->setMessage(" Click to draw AND Gate ");
}
void Form1::Image2_MouseMove() {
    statusBar_->setMessage(" Click to draw OR Gate ");
}
void Form1::Image3_MouseMove() {
    statusBar_->setMessage(" Click to draw NOT Gate ");
}
void Form1::Image4_MouseMove() {
    statusBar_->setMessage(" Click to draw NOR Gate ");
}
void Form1::Image5_MouseMove() {
    statusBar_->setMessage(" Click to draw NAND Gate ");
}
void Form1::Image20_MouseMove() {
    statusBar_->setMessage(" Click to get ERASER");
}

}  // namespace shell

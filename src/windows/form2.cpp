#include "windows/form2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "model/pictures.h"
#include "platform/control_place.h"
#include "windows/timer_interval.h"

namespace windows {

namespace {

constexpr int kWideningInterval = 100;

struct Tip {
    const char* label;
    const char* shape;
    double top;
    double width;
    double height;
    const char* text;
};

const Tip kTips[] = {
    {"Label27", "Shape1", 0, 2070, 195, "Use arrow keys to draw lines."},
    {"Label35", "Shape2", 360, 2730, 375, "Circuits can be drawn by using Menu (or) Tool Box."},
    {"Label37", "Shape3", 960, 2415, 375,
     "Point using mouse to start drawing lines anywhere in the form."},
    {"Label10", "Shape4", 1560, 2610, 360,
     "Output is viewed by clicking 'Output' from the 'View' Menu."},
    {"Label4", "Shape5", 2160, 2775, 495,
     "Components Color, Fore Color, Back Color can be changed by using Menus."},
    {"Label36", "Shape6", 2760, 2655, 615,
     "Deselecting any component in 'Ask Confirmation' Menu, confirmation is not asked ."},
    {"Label1", "Shape7", 3600, 2535, 615,
     "Check 'Automatic Jumper' from the menu ' Enable' to draw jumper automatically."},
    {"Label2", "Shape8", 4440, 2775, 375, "Use Eraser to erase unwanted lines and components."},
};
constexpr double kTipLeft = 240;
constexpr double kShapeWidth = 135;
constexpr double kShapeHeight = 255;

const char* const kShortcuts[] = {
    "Ctrl + N - New File", "Ctrl + O - Open File", "Ctrl + S - Save File",  "Ctrl + P - Print File",
    "Ctrl + Q - Exit",     "Ctrl + C - Pencil",    "Ctrl + R - Rectangle",  "Ctrl + L - Line",
    "Ctrl + G - Ground",   "Ctrl + J - Jumper",    "Ctrl + H - Tool Bar",   "Ctrl + K - Status Bar",
    "Ctrl + T - Tool Box", "Ctrl + U - Output",    "Ctrl + F - Fore Color", "Ctrl + B - Back Color",
    "Ctrl + A - About",    "R  - Resistance",      "I   - Inductance",      "C  - Capacitance",
    "B  - Battery",        "S  - Supply",          "E  - Eraser",           "F1 - Help",
};
constexpr double kShortcutLeft = 120;
constexpr double kShortcutTop = 360;
constexpr double kShortcutPitch = 240;
constexpr double kShortcutWidth = 1455;
constexpr double kShortcutHeight = 195;

// The window's face is MS Sans Serif 8 pt, narrower than every face that stands in for it: at
// 7.5 pt a stand-in fits each tip inside its box.
QFont windowFont() {
    return platform::controlFont("MS Sans Serif", 7.5, false);
}

QLabel* textLabel(QWidget* parent, const char* name, const char* text, const QRect& place) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

// A tip's bullet: a small dark dot level with the tip's first line.
QLabel* bulletMark(QWidget* parent, const char* name, double top) {
    const QRect place = platform::twipsRect(0, top, kShapeWidth, kShapeHeight);
    QPixmap dot(place.size());
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(QRectF(1.5, 3.5, 5, 5));
    p.end();

    auto* mark = new QLabel(parent);
    mark->setObjectName(QString::fromLatin1(name));
    mark->setGeometry(place);
    mark->setPixmap(dot);
    return mark;
}

}  // namespace

Form2::Form2() {
    setObjectName("Form2");
    setWindowTitle("Help");
    // A fixed border: title bar and close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFont(windowFont());

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(platform::twipsRect(120, 120, 3015, 6015));
    buildTips(frame1);

    command1_ = new QPushButton("&Close", frame1);
    command1_->setObjectName("Command1");
    command1_->setGeometry(platform::twipsRect(960, 5040, 975, 375));
    command1_->setCursor(model::pictures::handCursor());
    // Enter presses the button that has the focus; there is no default button.
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, &Form2::Command1_Click);

    check1_ = new QCheckBox(frame1);
    check1_->setObjectName("Check1");
    // 30 twips higher than its label, centred on it, so that the whole box shows.
    check1_->setGeometry(platform::twipsRect(0, 5625, 255, 225));
    check1_->setToolTip("View Shortcut Keys");
    check1_->setChecked(true);
    // Runs after the click has flipped the mark.
    connect(check1_, &QCheckBox::clicked, this, &Form2::Check1_Click);

    label23_ = textLabel(frame1, "Label23", "Show Shortcut Keys",
                         platform::twipsRect(360, 5640, 1440, 195));
    label23_->installEventFilter(this);

    buildShortcutList();

    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    connect(timer2_, &QTimer::timeout, this, &Form2::Timer2_Timer);
    setTimerInterval(*timer2_, 0);

    setOuterWidth(kCollapsedWidth);
}

void Form2::buildTips(QWidget* frame) {
    for (const Tip& tip : kTips) {
        bulletMark(frame, tip.shape, tip.top);
        textLabel(frame, tip.label, tip.text,
                  platform::twipsRect(kTipLeft, tip.top, tip.width, tip.height))
            ->setWordWrap(true);
    }
}

void Form2::buildShortcutList() {
    // Beyond the collapsed window's right edge, wholly inside the expanded one.
    auto* frame2 = new QGroupBox("Shortcut Keys", this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(platform::twipsRect(3240, 0, 1695, 6135));
    // The list's labels have no names of their own: only their order and texts matter.
    double top = kShortcutTop;
    for (const char* text : kShortcuts) {
        textLabel(frame2, nullptr, text,
                  platform::twipsRect(kShortcutLeft, top, kShortcutWidth, kShortcutHeight));
        top += kShortcutPitch;
    }
}

void Form2::setOuterWidth(int width) {
    width_ = width;
    setFixedSize(platform::twipsToPixels(width_ - kBorderWidth),
                 platform::twipsToPixels(kClientHeight));
}

void Form2::Command1_Click() {
    hide();
}

void Form2::Check1_Click() {
    // The width alone decides: the check mark is flipped but never read.
    if (width_ != kCollapsedWidth) {
        setOuterWidth(kCollapsedWidth);
    } else {
        Timer2_Timer();
        setTimerInterval(*timer2_, kWideningInterval);
    }
    command1_->setFocus();
}

void Form2::Label23_Click() {
    check1_->setChecked(!check1_->isChecked());
    Check1_Click();
}

void Form2::Timer2_Timer() {
    int width = width_ + kWideningStep;
    if (width >= kExpandedWidth) {
        width = kExpandedWidth;
        setTimerInterval(*timer2_, 0);
    }
    setOuterWidth(width);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    // A click is a left press and release on the label; the second press of a double click
    // starts none, so a double click counts once.
    if (watched == label23_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                label23Pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
                break;
            case QEvent::MouseButtonDblClick:
                label23Pressed_ = false;
                break;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const bool click = label23Pressed_ && mouse->button() == Qt::LeftButton &&
                                   label23_->rect().contains(mouse->position().toPoint());
                label23Pressed_ = false;
                if (click) Label23_Click();
                break;
            }
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace windows

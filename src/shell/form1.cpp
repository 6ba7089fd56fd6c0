#include "shell/form1.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "shell/canvas_widget.h"
#include "shell/families.h"
#include "shell/status_bar.h"
#include "symbols/electrical/value_dialog.h"

namespace shell {

namespace {
constexpr int kTimer1Interval = 100;
constexpr int kTimer2Interval = 500;
// The marker's top stands this far above the current point.
constexpr double kMarkerAbovePoint = 300;
}  // namespace

Form1::Form1(platform::Dialogs& dialogs, platform::Printer& printer, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      printer_(printer),
      surface_(
          QSize(platform::twipsToPixels(kClientWidth), platform::twipsToPixels(kClientHeight))) {
    setObjectName("Form1");
    setWindowTitle("Trellwick 2.0");
    // Minimise but no maximise button; the close box stays.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    surface_.setFont(QApplication::font());

    canvas_ = new CanvasWidget(surface_, this);
    setCentralWidget(canvas_);
    canvas_->setHandlers({
        .mouseDown = [this](int b, double x, double y) { Form_MouseDown(b, x, y); },
        .mouseMove = [this](int b, double x, double y) { Form_MouseMove(b, x, y); },
        .mouseUp = [this](int b, double x, double y) { Form_MouseUp(b, x, y); },
        .keyDown = [this](int key, int shift) { Form_KeyDown(key, shift); },
        .keyPress = [this](int ascii) { Form_KeyPress(ascii); },
        .resized = [this] { layOverCanvas(); },
    });

    buildMenus();
    buildControls();
    valueDialog_ = new symbols::electrical::ValueDialog(canvas_, *this);
    resize(platform::twipsToPixels(kClientWidth),
           platform::twipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
    canvas_->setFocus();

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    connect(timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    connect(timer2_, &QTimer::timeout, this, &Form1::Timer2_Timer);
    // The help window's moment and the blink's half second are exact times, which Qt's default
    // coarse timers may miss by 5 %.
    timer1_->setTimerType(Qt::PreciseTimer);
    timer2_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTimer1Interval);
    timer2_->setInterval(kTimer2Interval);

    Form_Load();
}

// The window may be built ahead of its showing; the help window's moment and the marker's blink
// count from when the user first sees it.
void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (timersStarted_) return;
    timersStarted_ = true;
    timer1_->start();
    timer2_->start();
}

Form1::~Form1() = default;

void Form1::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Form1::Form_Load() {
    setCaption(QString(kNewFileTitle) + kTitleSuffix);
    // Every family asks again, and its Ask Confirmation item shows it: a mark left cleared would
    // say the opposite of what the family does.
    for (const Family& family : families()) {
        state_.*family.askFlag = 1;
        action(family.askItem)->setChecked(true);
    }
    state_.backcol = platform::kWhite;
    state_.forecol = platform::kBlack;
    valueDialog_->setBackColour(state_.backcol);
    // A new drawing leaves erase mode whole: banner and pen width too, not the flag alone.
    if (state_.erasing != 0) endEraseMode();
    state_.erasing = 0;
    valueDialog_->clearOptions();
    state_.resist = 0;
    state_.blink = 0;
    state_.induc = 0;
    state_.capac = 0;
    statusBar_->setMessage(" Press F1 for Help ");
    // The pen goes to the current point as it stands before the reset below: (0, 0) at start-up,
    // the old point when New runs this again.
    surface_.setPenPosition({state_.x, state_.y});
    state_.resfreq = 0;
    state_.supcur = 0;
    state_.supvolt = 0;
    state_.x = 1600;
    state_.y = 1500;
    state_.saved = 100;
    moveMarkerToCurrentPoint();
    state_.dirn = 1;
    runOutputComputation();
}

void Form1::moveMarkerToCurrentPoint() {
    placeMarkerAbove(state_.x, state_.y);
}

void Form1::placeMarkerAbove(double left, double pointY) {
    // Control places are single precision numbers, so the marker's is rounded to one.
    placeMarker(static_cast<float>(left), static_cast<float>(pointY - kMarkerAbovePoint));
}

void Form1::placeMarker(double left, double top) {
    markerPlace_ = {left, top};
    canvas_->setMarkerPlace({platform::twipsToPixels(left), platform::twipsToPixels(top)});
}

void Form1::Timer1_Timer() {
    if (state_.helpshown == 0) showHelpWindow(false);
    timer1_->stop();
    state_.helpshown = 1;
}

void Form1::Timer2_Timer() {
    canvas_->setMarkerShown(state_.blink % 50 == 0);
    state_.blink += 25;
    if (state_.blink > 10000) state_.blink = 50;
}

}  // namespace shell

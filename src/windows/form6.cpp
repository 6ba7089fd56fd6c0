#include "windows/form6.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "platform/control_place.h"
#include "windows/banner.h"
#include "windows/timer_interval.h"

namespace windows {

namespace {
constexpr int kWaitInterval = 1000;
constexpr int kFillInterval = 50;
constexpr int kFillStep = 5;
constexpr int kFull = 100;
}  // namespace

Form6::Form6(std::function<void()> showMainWindow) : showMainWindow_(std::move(showMainWindow)) {
    setObjectName("Form6");
    setWindowTitle("Trellwick 2.0");
    // No title bar, no buttons, no task bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(platform::twipsToPixels(kClientWidth), platform::twipsToPixels(kClientHeight));
    // The window's face is the system's own colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    bannerBox(this, 120, 240);

    auto* loading = new QLabel("Loading ....", this);
    loading->setObjectName("Label2");
    loading->setGeometry(platform::twipsRect(120, 1800, 915, 195));
    loading->setFont(platform::controlFont("MS Sans Serif", 8.25, false));

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName("ProgressBar1");
    progressBar1_->setGeometry(platform::twipsRect(120, 2040, 6015, 255));
    progressBar1_->setRange(0, kFull);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    connect(timer1_, &QTimer::timeout, this, &Form6::Timer1_Timer);
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    connect(timer2_, &QTimer::timeout, this, &Form6::Timer2_Timer);
    setTimerInterval(*timer1_, 0);
    setTimerInterval(*timer2_, 0);

    // The first thing on the screen stands in its middle.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

void Form6::Form_Load() {
    setTimerInterval(*timer1_, kWaitInterval);
    cnt_ = 0;
}

void Form6::Timer1_Timer() {
    setTimerInterval(*timer2_, kFillInterval);
    setTimerInterval(*timer1_, 0);
}

void Form6::Timer2_Timer() {
    if (progressBar1_->value() >= kFull) {
        // The main window is on the screen before the splash goes, so there is never a moment
        // without a window of the program.
        showMainWindow_();
        setTimerInterval(*timer1_, 0);
        setTimerInterval(*timer2_, 0);
        close();
        return;
    }
    cnt_ += kFillStep;
    progressBar1_->setValue(cnt_);
}

}  // namespace windows

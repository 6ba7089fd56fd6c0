#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QProgressBar;
class QTimer;

namespace windows {

// The splash window: a borderless banner with a progress bar that fills in about a second.
// When the bar is full it shows the main window and closes (and deletes) itself.
class Form6 : public QWidget {
    Q_OBJECT
public:
    static constexpr double kClientWidth = 6330;
    static constexpr double kClientHeight = 2475;

    // `showMainWindow` creates the main window on its first call and shows it.
    explicit Form6(std::function<void()> showMainWindow);

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();

    // The progress counter.
    std::int16_t cnt() const { return cnt_; }

private:
    std::function<void()> showMainWindow_;
    QProgressBar* progressBar1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    std::int16_t cnt_ = 0;
};

}  // namespace windows

#pragma once

#include <QTimer>

namespace windows {

// The windows' timers are driven by their interval alone: a positive interval runs the timer
// (afresh from now), 0 stops it. Their times are exact: Qt's default coarse timer may fire 5 %
// early or late, which over the splash's twenty-one steps adds up to a tenth of a second.
inline void setTimerInterval(QTimer& timer, int milliseconds) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(milliseconds);
    if (milliseconds > 0)
        timer.start();
    else
        timer.stop();
}

}  // namespace windows

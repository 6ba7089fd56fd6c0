#pragma once

#include <QTimer>

namespace windows {

// The windows' timers are driven by their interval alone: a positive interval runs the timer
// (afresh from now), 0 stops it.
inline void setTimerInterval(QTimer& timer, int milliseconds) {
    timer.setInterval(milliseconds);
    if (milliseconds > 0)
        timer.start();
    else
        timer.stop();
}

}  // namespace windows

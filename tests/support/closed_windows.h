#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace testing_support {

// Windows closed with their close box delete themselves later; this lets that happen now.
inline void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support

#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

namespace shell {

// The window kept in `window`, created first when there is none (never yet, or closed by the
// user). Such windows have no owner, so each goes when the main window goes.
template <class Window, class... Arguments>
Window& ownerlessWindow(QPointer<Window>& window, QObject* mainWindow, Arguments&&... arguments) {
    if (!window) {
        window = new Window(std::forward<Arguments>(arguments)...);
        QObject::connect(mainWindow, &QObject::destroyed, window,
                         [created = window.data()] { delete created; });
    }
    return *window;
}

}  // namespace shell

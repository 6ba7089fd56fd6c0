#include "platform/keyboard_locks.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

namespace {

// The core keyboard's indicators as X numbers them: Caps Lock is the first, Num Lock the second.
constexpr unsigned kCapsLockBit = 1u << 0;
constexpr unsigned kNumLockBit = 1u << 1;

}  // namespace

KeyboardLocks keyboardLocks() {
    // Only an application running on X can ask; elsewhere (offscreen, Wayland) both read off.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return {};
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return {};
    return {.capsLock = (state & kCapsLockBit) != 0, .numLock = (state & kNumLockBit) != 0};
}

}  // namespace platform

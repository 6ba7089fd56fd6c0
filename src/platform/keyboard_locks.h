#pragma once

namespace platform {

struct KeyboardLocks {
    bool capsLock = false;
    bool numLock = false;
};

// The lock keys' state as the windowing system reports it; both off where it cannot tell.
KeyboardLocks keyboardLocks();

}  // namespace platform

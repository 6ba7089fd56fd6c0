#include "platform/keyboard_locks.h"

namespace platform {

KeyboardLocks keyboardLocks() { return {}; }

}  // namespace platform

#include "shell/form1.h"

namespace shell {

void Form1::Form_KeyPress(int) {}

}  // namespace shell

#include "shell/form1.h"

namespace shell {

void Form1::Form_KeyDown(int, int) {}

}  // namespace shell

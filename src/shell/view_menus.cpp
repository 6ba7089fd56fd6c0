#include "shell/form1.h"

namespace shell {

void Form1::lll_Click() {}
void Form1::sss_Click() {}
void Form1::toolbox_Click() {}

}  // namespace shell

#include "shell/form1.h"

namespace shell {

void Form1::htu_Click() {}
void Form1::hheellpp_Click() {}
void Form1::about_Click() {}

}  // namespace shell

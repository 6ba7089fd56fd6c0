#include "shell/form1.h"

namespace shell {

void Form1::emitter_Click() {}
void Form1::base_Click() {}
void Form1::collector_Click() {}
void Form1::emitter1_Click() {}
void Form1::base1_Click() {}
void Form1::collector1_Click() {}
void Form1::nchannel_Click() {}
void Form1::pchannel_Click() {}

}  // namespace shell

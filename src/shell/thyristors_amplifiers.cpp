#include "shell/form1.h"

namespace shell {

void Form1::SCR_Click() {}
void Form1::TRIAC_Click() {}
void Form1::DIAC_Click() {}
void Form1::UJT_Click() {}
void Form1::buffering_Click() {}
void Form1::opamp_Click() {}
void Form1::buffer(double&, double&) {}

}  // namespace shell

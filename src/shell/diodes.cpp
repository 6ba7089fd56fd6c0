#include "shell/form1.h"

namespace shell {

void Form1::pndoide_Click() {}
void Form1::npdiode_Click() {}
void Form1::diode_Click() {}
void Form1::tunneldiode_Click() {}
void Form1::diod(double&, double&) {}

}  // namespace shell

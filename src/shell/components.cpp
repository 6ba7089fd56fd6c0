#include "shell/form1.h"

namespace shell {

void Form1::resistance_Click() {}
void Form1::inductance_Click() {}
void Form1::capacitance_Click() {}
void Form1::supply_Click() {}
void Form1::battery_Click() {}
void Form1::suppl(double&, double&) {}
void Form1::batter(double&, double&) {}
void Form1::jj_Click() {}

}  // namespace shell

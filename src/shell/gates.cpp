#include "shell/form1.h"

namespace shell {

void Form1::and_Click() {}
void Form1::or_Click() {}
void Form1::nand_Click() {}
void Form1::nor_Click() {}
void Form1::not_Click() {}
void Form1::exor_Click() {}
void Form1::exnor_Click() {}
void Form1::notgate(double&, double&) {}

}  // namespace shell

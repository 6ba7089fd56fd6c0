#include "shell/form1.h"

namespace shell {

void Form1::resistancecolor_Click() {}
void Form1::inductancecolor_Click() {}
void Form1::capacitancecolor_Click() {}
void Form1::motorcolor_Click() {}
void Form1::generatorcolor_Click() {}
void Form1::transformercolor_Click() {}
void Form1::ar_Click() {}
void Form1::field1_Click() {}
void Form1::transistorcolor_Click() {}
void Form1::gatescolor_Click() {}
void Form1::diodescolor_Click() {}
void Form1::buffercolor_Click() {}
void Form1::opampcolor_Click() {}
void Form1::forec_Click() {}
void Form1::bc_Click() {}
void Form1::foreco_Click() {}
void Form1::backc_Click() {}

}  // namespace shell

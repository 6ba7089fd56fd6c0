#include "shell/form1.h"

namespace shell {

void Form1::m_Click() {}
void Form1::g_Click() {}
void Form1::tr_Click() {}
void Form1::aar_Click() {}
void Form1::f_Click() {}
void Form1::npnt_Click() {}
void Form1::pnpt_Click() {}
void Form1::jfett_Click() {}
void Form1::thy_Click() {}
void Form1::gg_Click() {}
void Form1::dii_Click() {}
void Form1::buffer1_Click() {}
void Form1::opamp1_Click() {}

}  // namespace shell

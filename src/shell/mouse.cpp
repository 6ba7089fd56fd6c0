#include "shell/form1.h"

namespace shell {

void Form1::Form_MouseDown(int, double, double) {}
void Form1::Form_MouseMove(int, double, double) {}
void Form1::Form_MouseUp(int, double, double) {}
void Form1::eraser1(double&, double&) {}
void Form1::linee_Click() {}
void Form1::lineee_Click() {}
void Form1::pencil1_Click() {}
void Form1::penc_Click() {}
void Form1::rectan_Click() {}
void Form1::rectang_Click() {}
void Form1::eraser_Click() {}
void Form1::eras_Click() {}
void Form1::jumper_Click() {}
void Form1::ground_Click() {}

}  // namespace shell

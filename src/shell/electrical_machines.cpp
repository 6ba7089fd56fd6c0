#include "shell/form1.h"

namespace shell {

void Form1::acmotor_Click() {}
void Form1::dcmotor_Click() {}
void Form1::acgenerator_Click() {}
void Form1::dcgenerator_Click() {}
void Form1::armature_Click() {}
void Form1::field_Click() {}
void Form1::singlephase_Click() {}
void Form1::centertapped_Click() {}

}  // namespace shell

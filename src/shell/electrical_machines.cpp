#include "shell/form1.h"
#include "symbols/electrical/field.h"
#include "symbols/electrical/machines.h"
#include "symbols/electrical/transformers.h"

namespace shell {

void Form1::acmotor_Click() {
    symbols::electrical::acMotor(*this);
}
void Form1::dcmotor_Click() {
    symbols::electrical::dcMotor(*this);
}
void Form1::acgenerator_Click() {
    symbols::electrical::acGenerator(*this);
}
void Form1::dcgenerator_Click() {
    symbols::electrical::dcGenerator(*this);
}
void Form1::armature_Click() {
    symbols::electrical::armature(*this);
}
void Form1::field_Click() {
    symbols::electrical::fieldWinding(*this);
}
void Form1::singlephase_Click() {
    symbols::electrical::singlePhaseTransformer(*this);
}
void Form1::centertapped_Click() {
    symbols::electrical::centerTappedTransformer(*this);
}

}  // namespace shell

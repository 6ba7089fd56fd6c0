/*
 * Click handlers that draw the motors, generators, armature, field winding and transformers. Each
 * passes runSymbol one constant symbol and the window itself, which is the SymbolContext giving
 * access to the drawing state, surface and dialogs. The handlers therefore hold no position or
 * colour of their own.
 */
#include "shell/form1.h"
#include "symbols/electrical/field.h"
#include "symbols/electrical/machines.h"
#include "symbols/electrical/transformers.h"
#include "symbols/symbol_runner.h"

namespace shell {

void Form1::acmotor_Click() {
    symbols::runSymbol(*this, symbols::electrical::kAcMotor);
}
void Form1::dcmotor_Click() {
    symbols::runSymbol(*this, symbols::electrical::kDcMotor);
}
void Form1::acgenerator_Click() {
    symbols::runSymbol(*this, symbols::electrical::kAcGenerator);
}
void Form1::dcgenerator_Click() {
    symbols::runSymbol(*this, symbols::electrical::kDcGenerator);
}
void Form1::armature_Click() {
    symbols::runSymbol(*this, symbols::electrical::kArmature);
}
void Form1::field_Click() {
    symbols::runSymbol(*this, symbols::electrical::kFieldWinding);
}
void Form1::singlephase_Click() {
    symbols::runSymbol(*this, symbols::electrical::kSinglePhaseTransformer);
}
void Form1::centertapped_Click() {
    symbols::runSymbol(*this, symbols::electrical::kCenterTappedTransformer);
}

}  // namespace shell

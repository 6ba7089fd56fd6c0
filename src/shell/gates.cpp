#include "symbols/electronic/gates.h"
#include "shell/form1.h"
#include "symbols/electronic/exclusive_gates.h"
#include "symbols/electronic/not_gate.h"

namespace shell {

void Form1::and_Click() {
    symbols::electronic::andGate(*this);
}
void Form1::or_Click() {
    symbols::electronic::orGate(*this);
}
void Form1::nand_Click() {
    symbols::electronic::nandGate(*this);
}
void Form1::nor_Click() {
    symbols::electronic::norGate(*this);
}
void Form1::not_Click() {
    notgate(state_.x, state_.y);
}
void Form1::exor_Click() {
    symbols::electronic::exorGate(*this);
}
void Form1::exnor_Click() {
    symbols::electronic::exnorGate(*this);
}

// Takes the current point as the other drawing procedures do; every caller passes it.
void Form1::notgate(double&, double&) {
    symbols::electronic::notGate(*this);
}

}  // namespace shell

/*
 * Click handlers for the logic gates. They pass their symbol to runSymbol with the window as
 * context, except NOT, which goes through notgate so that other code can draw it too.
 */
#include "symbols/electronic/gates.h"

#include "shell/form1.h"
#include "symbols/electronic/exclusive_gates.h"
#include "symbols/electronic/not_gate.h"
#include "symbols/symbol_runner.h"

namespace shell {

void Form1::and_Click() {
    symbols::runSymbol(*this, symbols::electronic::kAndGate);
}
void Form1::or_Click() {
    symbols::runSymbol(*this, symbols::electronic::kOrGate);
}
void Form1::nand_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNandGate);
}
void Form1::nor_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNorGate);
}
void Form1::not_Click() {
    notgate(state_.x, state_.y);
}
void Form1::exor_Click() {
    symbols::runSymbol(*this, symbols::electronic::kExorGate);
}
void Form1::exnor_Click() {
    symbols::runSymbol(*this, symbols::electronic::kExnorGate);
}

// Takes the current point as the other drawing procedures do; every caller passes it.
void Form1::notgate(double&, double&) {
    // The symbol runs on the window's own state_, so a different point passed in would have no
    // effect; diod, in contrast, puts its point into state_ first.
    symbols::runSymbol(*this, symbols::electronic::kNotGate);
}

}  // namespace shell

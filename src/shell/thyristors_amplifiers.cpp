/*
 * Each menu click hands the form and one symbol constant to the shared symbol runner. The buffer
 * alone goes through a method of its own, buffer(), whose reference parameters are unnamed and
 * unread: the runner gets only the form, so callers pass the form's own state_.x and state_.y.
 */
#include "shell/form1.h"
#include "symbols/electronic/buffer.h"
#include "symbols/electronic/diac_ujt.h"
#include "symbols/electronic/opamp.h"
#include "symbols/electronic/scr_triac.h"
#include "symbols/symbol_runner.h"

namespace shell {

void Form1::SCR_Click() {
    symbols::runSymbol(*this, symbols::electronic::kScr);
}
void Form1::TRIAC_Click() {
    symbols::runSymbol(*this, symbols::electronic::kTriac);
}
void Form1::DIAC_Click() {
    symbols::runSymbol(*this, symbols::electronic::kDiac);
}
void Form1::UJT_Click() {
    symbols::runSymbol(*this, symbols::electronic::kUjt);
}
void Form1::buffering_Click() {
    buffer(state_.x, state_.y);
}
void Form1::opamp_Click() {
    symbols::runSymbol(*this, symbols::electronic::kOpamp);
}

// Every caller passes the current point, which the buffer draws at and moves.
void Form1::buffer(double&, double&) {
    symbols::runSymbol(*this, symbols::electronic::kBuffer);
}

}  // namespace shell

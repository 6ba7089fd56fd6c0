#include "shell/form1.h"
#include "symbols/electronic/buffer.h"
#include "symbols/electronic/diac_ujt.h"
#include "symbols/electronic/opamp.h"
#include "symbols/electronic/scr_triac.h"

namespace shell {

void Form1::SCR_Click() {
    symbols::electronic::scr(*this);
}
void Form1::TRIAC_Click() {
    symbols::electronic::triac(*this);
}
void Form1::DIAC_Click() {
    symbols::electronic::diac(*this);
}
void Form1::UJT_Click() {
    symbols::electronic::ujt(*this);
}
void Form1::buffering_Click() {
    buffer(state_.x, state_.y);
}
void Form1::opamp_Click() {
    symbols::electronic::opamp(*this);
}

// Every caller passes the current point, which the buffer draws at and moves.
void Form1::buffer(double&, double&) {
    symbols::electronic::buffer(*this);
}

}  // namespace shell

/*
 * Each click starts one transistor symbol by passing the form and a constant to the shared runner;
 * the handlers keep nothing themselves. Emitter, base and collector without a digit select the NPN
 * constants, and the same names ending in 1 select their PNP counterparts.
 */
#include "shell/form1.h"
#include "symbols/electronic/bipolar.h"
#include "symbols/electronic/jfet.h"
#include "symbols/symbol_runner.h"

namespace shell {

void Form1::emitter_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNpnCommonEmitter);
}
void Form1::base_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNpnCommonBase);
}
void Form1::collector_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNpnCommonCollector);
}
void Form1::emitter1_Click() {
    symbols::runSymbol(*this, symbols::electronic::kPnpCommonEmitter);
}
void Form1::base1_Click() {
    symbols::runSymbol(*this, symbols::electronic::kPnpCommonBase);
}
void Form1::collector1_Click() {
    symbols::runSymbol(*this, symbols::electronic::kPnpCommonCollector);
}
void Form1::nchannel_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNChannelJfet);
}
void Form1::pchannel_Click() {
    symbols::runSymbol(*this, symbols::electronic::kPChannelJfet);
}

}  // namespace shell

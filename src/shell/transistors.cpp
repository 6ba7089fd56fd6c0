#include "shell/form1.h"
#include "symbols/electronic/bipolar.h"
#include "symbols/electronic/jfet.h"

namespace shell {

void Form1::emitter_Click() {
    symbols::electronic::npnCommonEmitter(*this);
}
void Form1::base_Click() {
    symbols::electronic::npnCommonBase(*this);
}
void Form1::collector_Click() {
    symbols::electronic::npnCommonCollector(*this);
}
void Form1::emitter1_Click() {
    symbols::electronic::pnpCommonEmitter(*this);
}
void Form1::base1_Click() {
    symbols::electronic::pnpCommonBase(*this);
}
void Form1::collector1_Click() {
    symbols::electronic::pnpCommonCollector(*this);
}
void Form1::nchannel_Click() {
    symbols::electronic::nChannelJfet(*this);
}
void Form1::pchannel_Click() {
    symbols::electronic::pChannelJfet(*this);
}

}  // namespace shell

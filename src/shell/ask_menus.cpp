// The Ask Confirmation toggles, one per family, and the automatic jumper toggle of the Enable
// menu. Each flips its flag and, on its own, its item's check mark.
#include "shell/families.h"
#include "shell/form1.h"

namespace shell {

namespace {

// A flag that is not exactly 1 counts as off, so anything else switches on.
void toggle(int& flag) {
    flag = flag == 1 ? 0 : 1;
}

void toggleAsk(Form1& form, const char* askItem) {
    toggle(form.state().*askFlagOfItem(askItem));
    form.invertCheckMark(askItem);
}

}  // namespace

void Form1::m_Click() {
    toggleAsk(*this, "m");
}
void Form1::g_Click() {
    toggleAsk(*this, "g");
}
void Form1::tr_Click() {
    toggleAsk(*this, "tr");
}
void Form1::aar_Click() {
    toggleAsk(*this, "aar");
}
void Form1::f_Click() {
    toggleAsk(*this, "f");
}
void Form1::npnt_Click() {
    toggleAsk(*this, "npnt");
}
void Form1::pnpt_Click() {
    toggleAsk(*this, "pnpt");
}
void Form1::jfett_Click() {
    toggleAsk(*this, "jfett");
}
void Form1::thy_Click() {
    toggleAsk(*this, "thy");
}
void Form1::gg_Click() {
    toggleAsk(*this, "gg");
}
void Form1::dii_Click() {
    toggleAsk(*this, "dii");
}
void Form1::buffer1_Click() {
    toggleAsk(*this, "buffer1");
}
void Form1::opamp1_Click() {
    toggleAsk(*this, "opamp1");
}

void Form1::jj_Click() {
    invertCheckMark("jj");
    toggle(state_.autojump);
}

}  // namespace shell

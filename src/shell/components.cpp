#include "shell/form1.h"
#include "symbols/electrical/passives.h"
#include "symbols/electrical/value_dialog.h"

namespace shell {

void Form1::resistance_Click() {
    symbols::electrical::resistor(*this);
}
void Form1::inductance_Click() {
    symbols::electrical::inductor(*this);
}
void Form1::capacitance_Click() {
    symbols::electrical::capacitor(*this);
}
void Form1::supply_Click() {
    suppl(state_.x, state_.y);
}
void Form1::battery_Click() {
    batter(state_.x, state_.y);
}

// Both take the current point as the other drawing procedures do; the dialog's Ok moves it.
void Form1::suppl(double&, double&) {
    valueDialog_->suppl();
}
void Form1::batter(double&, double&) {
    valueDialog_->batter();
}

}  // namespace shell

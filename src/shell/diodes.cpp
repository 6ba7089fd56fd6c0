#include "symbols/electronic/diodes.h"

#include "shell/form1.h"
#include "symbols/electronic/zener_tunnel.h"
#include "symbols/symbol_runner.h"

namespace shell {

void Form1::pndoide_Click() {
    diod(state_.x, state_.y);
}

void Form1::npdiode_Click() {
    symbols::runSymbol(*this, symbols::electronic::kNpDiode);
}

void Form1::diode_Click() {
    symbols::runSymbol(*this, symbols::electronic::kZenerDiode);
}

void Form1::tunneldiode_Click() {
    symbols::runSymbol(*this, symbols::electronic::kTunnelDiode);
}

// Draws the PN diode at the point given and moves that point on; the current point moves only
// when it is the point given, as it is from the menu.
void Form1::diod(double& x, double& y) {
    const platform::Point current{state_.x, state_.y};
    state_.x = x;
    state_.y = y;
    symbols::runSymbol(*this, symbols::electronic::kPnDiode);
    const platform::Point reached{state_.x, state_.y};
    state_.x = current.x;
    state_.y = current.y;
    x = reached.x;
    y = reached.y;
}

}  // namespace shell

/*
 * Turns a typed character into a command on the main window, upper and lower case alike. The
 * symbol routines take either the current point or the whole form; other characters only mark the
 * drawing as changed.
 */
#include "shell/form1.h"
#include "symbols/electrical/passives.h"

namespace shell {

void Form1::Form_KeyPress(int keyAscii) {
    // Every character counts as a change, whether or not it names a command.
    state_.saved = 0;
    switch (keyAscii) {
        case 'B':
        case 'b':
            batter(state_.x, state_.y);
            break;
        case 'S':
        case 's':
            suppl(state_.x, state_.y);
            break;
        case 'R':
        case 'r':
            symbols::electrical::resistor(*this);
            break;
        case 'J':
        case 'j':
            jj_Click();
            break;
        case 'I':
        case 'i':
            symbols::electrical::inductor(*this);
            break;
        case 'C':
        case 'c':
            symbols::electrical::capacitor(*this);
            break;
        // eraser1 flips erase mode, so a second E leaves it again.
        case 'E':
        case 'e':
            eraser1(state_.x, state_.y);
            break;
        default:
            break;
    }
}

}  // namespace shell

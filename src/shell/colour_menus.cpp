// The Components Color menu, one pen colour per family, and the Form Color menu: the wire colour
// and the back colour. All go through the one colour dialog.
#include <QFrame>

#include "platform/control_place.h"
#include "shell/families.h"
#include "shell/form1.h"
#include "symbols/electrical/value_dialog.h"

namespace shell {

bool Form1::chooseColourInto(ColourValue DrawingState::*field) {
    // A cancelled dialog leaves every colour as it was.
    const std::optional<ColourValue> chosen = dialogs_.chooseColour(commonDialog3Colour_);
    if (!chosen) return false;
    commonDialog3Colour_ = *chosen;
    state_.*field = *chosen;
    return true;
}

// Nothing already drawn changes: each symbol takes its family's colour when it is drawn.
void Form1::resistancecolor_Click() {
    chooseColourInto(penColourOfItem("resistancecolor"));
}
void Form1::inductancecolor_Click() {
    chooseColourInto(penColourOfItem("inductancecolor"));
}
void Form1::capacitancecolor_Click() {
    chooseColourInto(penColourOfItem("capacitancecolor"));
}
void Form1::motorcolor_Click() {
    chooseColourInto(penColourOfItem("motorcolor"));
}
void Form1::generatorcolor_Click() {
    chooseColourInto(penColourOfItem("generatorcolor"));
}
void Form1::transformercolor_Click() {
    chooseColourInto(penColourOfItem("transformercolor"));
}
void Form1::ar_Click() {
    chooseColourInto(penColourOfItem("ar"));
}
void Form1::field1_Click() {
    chooseColourInto(penColourOfItem("field1"));
}
void Form1::transistorcolor_Click() {
    chooseColourInto(penColourOfItem("transistorcolor"));
}
void Form1::gatescolor_Click() {
    chooseColourInto(penColourOfItem("gatescolor"));
}
void Form1::diodescolor_Click() {
    chooseColourInto(penColourOfItem("diodescolor"));
}
void Form1::buffercolor_Click() {
    chooseColourInto(penColourOfItem("buffercolor"));
}
void Form1::opampcolor_Click() {
    chooseColourInto(penColourOfItem("opampcolor"));
}

void Form1::forec_Click() {
    chooseColourInto(&DrawingState::forecol);
}

void Form1::bc_Click() {
    if (!chooseColourInto(&DrawingState::backcol)) return;
    // A new back colour starts the drawing afresh in it; the drawing state stays as it is.
    surface_.setBackColour(state_.backcol);
    platform::paintBackground(toolBox_, platform::toQColor(state_.backcol));
    valueDialog_->setBackColour(state_.backcol);
}

void Form1::foreco_Click() {
    forec_Click();
}
void Form1::backc_Click() {
    bc_Click();
}

}  // namespace shell

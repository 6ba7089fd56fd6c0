// The Components Color menu, one pen colour per family, and the Form Color menu: the wire colour
// and the back colour. All go through the one colour dialog.
#include <QFrame>

#include "platform/control_place.h"
#include "shell/form1.h"
#include "symbols/electrical/value_dialog.h"

namespace shell {

std::optional<ColourValue> Form1::chooseColour(ColourValue shown) {
    const std::optional<ColourValue> chosen = dialogs_.chooseColour(shown);
    if (chosen) commonDialog3Colour_ = *chosen;
    return chosen;
}

void Form1::chooseColourInto(ColourValue DrawingState::*field) {
    // A cancelled dialog leaves every colour as it was.
    if (const std::optional<ColourValue> chosen = chooseColour(commonDialog3Colour_))
        state_.*field = *chosen;
}

// Nothing already drawn changes: each symbol takes its family's colour when it is drawn.
void Form1::resistancecolor_Click() {
    chooseColourInto(&DrawingState::rescol);
}
void Form1::inductancecolor_Click() {
    chooseColourInto(&DrawingState::indcol);
}
void Form1::capacitancecolor_Click() {
    chooseColourInto(&DrawingState::capcol);
}
void Form1::motorcolor_Click() {
    chooseColourInto(&DrawingState::motcol);
}
void Form1::generatorcolor_Click() {
    chooseColourInto(&DrawingState::gencol);
}
// The transformers and every transistor share one pen colour.
void Form1::transformercolor_Click() {
    chooseColourInto(&DrawingState::transcol);
}
void Form1::ar_Click() {
    chooseColourInto(&DrawingState::armcol);
}
void Form1::field1_Click() {
    chooseColourInto(&DrawingState::fldcol);
}
void Form1::transistorcolor_Click() {
    chooseColourInto(&DrawingState::transcol);
}
void Form1::gatescolor_Click() {
    chooseColourInto(&DrawingState::gatecol);
}
void Form1::diodescolor_Click() {
    chooseColourInto(&DrawingState::diodecol);
}
void Form1::buffercolor_Click() {
    chooseColourInto(&DrawingState::bufcol);
}
void Form1::opampcolor_Click() {
    chooseColourInto(&DrawingState::ampcol);
}

void Form1::forec_Click() {
    if (const std::optional<ColourValue> chosen = chooseColour(state_.forecol))
        state_.forecol = *chosen;
}

void Form1::bc_Click() {
    // The dialog shows the colour the drawing stands on, so that OK alone changes nothing.
    const std::optional<ColourValue> chosen = chooseColour(surface_.backColour());
    if (!chosen || *chosen == surface_.backColour()) return;
    // A new back colour wipes the drawing: unsaved work is offered for saving first, as by New.
    if (state_.saved == 0 && askToSave() == SaveAnswer::Stop) return;
    state_.backcol = *chosen;
    // The drawing starts afresh in the new colour; the drawing state stays as it is.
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

#include "symbols/electrical/field.h"

#include "symbols/symbol_runner.h"

namespace symbols::electrical {

namespace {

using model::DrawingState;

// Each turn's centre lies on the outline of the turn before, so the coil spans 300 to 1200.
// clang-format off
constexpr Step kFieldSteps[] = {
    line(0, 0, 300, 0),
    circle(450, 0, 150), circle(600, 0, 150), circle(750, 0, 150), circle(900, 0, 150),
    circle(1050, 0, 150),
    label(1300, -300, "FF"), label(150, -300, "F"),
    line(1200, 0, 1500, 0),
};
// clang-format on
constexpr Table kFieldTable{kFieldSteps, {1500, 0}};

constexpr Symbol kField{.title = "This draws a FIELD",
                        .askFlag = &DrawingState::askfld,
                        .penColour = &DrawingState::fldcol,
                        .anyDirection = &kFieldTable};

}  // namespace

void fieldWinding(SymbolContext& context) {
    // The coil is drawn by a loop of five turns; its counter is left one past the last.
    if (runSymbol(context, kField) == Outcome::Drawn) context.state().turn = 6;
}

}  // namespace symbols::electrical

#include "symbols/electrical/field.h"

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

}  // namespace

constexpr Symbol kFieldWinding{.title = "This draws a FIELD",
                               .askFlag = &DrawingState::askfld,
                               .penColour = &DrawingState::fldcol,
                               .anyDirection = &kFieldTable,
                               .countsTurns = true};

}  // namespace symbols::electrical

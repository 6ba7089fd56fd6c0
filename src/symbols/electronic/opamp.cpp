#include "symbols/electronic/opamp.h"

namespace symbols::electronic {

namespace {

using model::DrawingState;

// The inverting input is marked with an underscore for its minus sign.
// clang-format off
constexpr Step kSteps[] = {
    line(0, -300, 0, 300),      line(0, 300, 400, 0),      line(400, 0, 0, -300),
    label(50, -300, "_"),       line(0, -150, -300, -150), label(50, 0, "+"),
    line(0, 100, -300, 100),    line(400, 0, 600, 0),
};
// clang-format on

constexpr Table kTable{kSteps, {600, 0}};

}  // namespace

constexpr Symbol kOpamp{.title = "This draws an OP-AMP",
                        .askFlag = &DrawingState::askamp,
                        .penColour = &DrawingState::ampcol,
                        .anyDirection = &kTable};

}  // namespace symbols::electronic

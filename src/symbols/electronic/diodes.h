#pragma once

#include "symbols/geometry.h"

// The diode family: one question flag, one pen colour, and the pen left black after every diode
// so that whatever is drawn next without a colour of its own comes out black.
namespace symbols::electronic {

constexpr Symbol diodeSymbol(const char* title, const Table* anyDirection,
                             std::array<const Table*, 4> byDirection = {}) {
    return {.title = title,
            .askFlag = &model::DrawingState::askdiode,
            .penColour = &model::DrawingState::diodecol,
            .anyDirection = anyDirection,
            .byDirection = byDirection,
            .finalPen = FinalPen::BlackBeforeMarker};
}

// A triangle pointing along the drawing direction, its back edge through the current point and
// the bar ahead.
extern const Symbol kPnDiode;
// The same triangle turned against the drawing direction: the bar comes first.
extern const Symbol kNpDiode;

}  // namespace symbols::electronic

#pragma once

#include "symbols/geometry.h"

// The SCR and the TRIAC of the thyristor family: they hang downwards from the current point
// whatever the drawing direction, draw in the pen colour of the moment and leave the marker.
namespace symbols::electronic {

extern const Symbol kScr;
extern const Symbol kTriac;

// What every thyristor shares, the DIAC and the UJT included: it asks while askthy is 1, under
// its own title, and draws its one table with no pen colour or marker of its own.
constexpr Symbol thyristorSymbol(const char* title, const Table& table) {
    return {.title = title, .askFlag = &model::DrawingState::askthy, .anyDirection = &table};
}

}  // namespace symbols::electronic

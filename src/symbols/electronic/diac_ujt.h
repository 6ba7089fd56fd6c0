#pragma once

#include "symbols/symbol_context.h"

// The DIAC and the UJT, counted with the thyristors: they hang downwards from the current point
// whatever the drawing direction, draw in the pen colour of the moment and leave the marker.
namespace symbols::electronic {

void diac(SymbolContext& context);
void ujt(SymbolContext& context);

}  // namespace symbols::electronic

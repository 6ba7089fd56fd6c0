#pragma once

#include "symbols/symbol_context.h"

// The SCR and the TRIAC of the thyristor family: they hang downwards from the current point
// whatever the drawing direction, draw in the pen colour of the moment and leave the marker.
namespace symbols::electronic {

void scr(SymbolContext& context);
void triac(SymbolContext& context);

}  // namespace symbols::electronic

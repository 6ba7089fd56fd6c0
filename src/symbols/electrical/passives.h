#pragma once

#include "symbols/symbol_context.h"

// The resistor, inductor and capacitor: each asks for its value, adds it to its running total
// and draws its symbol with the value as typed beside it, in the drawing direction.
namespace symbols::electrical {

void resistor(SymbolContext& context);
void inductor(SymbolContext& context);
void capacitor(SymbolContext& context);

}  // namespace symbols::electrical

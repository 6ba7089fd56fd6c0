#pragma once

#include "symbols/symbol_context.h"

// The four symbols the value dialog's Ok draws at the current point in the drawing direction,
// in whatever pen colour the surface has. A battery prints posbat or negbat, a supply svalue.
namespace symbols::electrical {

void positiveBattery(SymbolContext& context);
void negativeBattery(SymbolContext& context);
void voltageSupply(SymbolContext& context);
void currentSupply(SymbolContext& context);

}  // namespace symbols::electrical

#pragma once

#include "symbols/symbol_context.h"

// EX-OR and EX-NOR: the OR outline with a second back curve behind it. They always face right,
// draw whatever the direction, and leave the marker where it is.
namespace symbols::electronic {

void exorGate(SymbolContext& context);
void exnorGate(SymbolContext& context);

}  // namespace symbols::electronic

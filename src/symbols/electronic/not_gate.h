#pragma once

#include "symbols/symbol_context.h"

// The inverter: a triangle with a bubble at its apex, the one gate drawn in all four directions.
namespace symbols::electronic {

void notGate(SymbolContext& context);

}  // namespace symbols::electronic

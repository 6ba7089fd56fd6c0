#pragma once

#include "symbols/symbol_context.h"

// The operational amplifier: a triangle facing right whatever the drawing direction, the
// inverting input above the non-inverting one, the point moved to the end of the output lead.
namespace symbols::electronic {

void opamp(SymbolContext& context);

}  // namespace symbols::electronic

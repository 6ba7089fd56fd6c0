#pragma once

#include "symbols/symbol_context.h"

// The transformers: two upright windings with the core between them, drawn below and to the
// right of the current point whatever the drawing direction. The point stays where it was, at
// the upper end of the primary lead.
namespace symbols::electrical {

void singlePhaseTransformer(SymbolContext& context);
void centerTappedTransformer(SymbolContext& context);

}  // namespace symbols::electrical

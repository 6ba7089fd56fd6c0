#pragma once

#include "symbols/symbol_context.h"

// The rotating machines: a round body between two brush brackets, hanging below the current
// point whatever the drawing direction, with its lettering. Each moves the point down past the
// lower bracket, so that the wire runs on from there.
namespace symbols::electrical {

void acGenerator(SymbolContext& context);
void dcGenerator(SymbolContext& context);
void acMotor(SymbolContext& context);
void dcMotor(SymbolContext& context);
void armature(SymbolContext& context);

}  // namespace symbols::electrical

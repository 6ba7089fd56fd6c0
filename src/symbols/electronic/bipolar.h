#pragma once

#include "symbols/symbol_context.h"

// The six bipolar transistors, NPN and PNP in common emitter, base and collector. Each asks
// under its family's flag, draws in transcol the same way up whatever the direction, with its
// ground mark below, and leaves the point and the marker where the next part joins.
namespace symbols::electronic {

void npnCommonEmitter(SymbolContext& context);
void npnCommonBase(SymbolContext& context);
void npnCommonCollector(SymbolContext& context);
void pnpCommonEmitter(SymbolContext& context);
void pnpCommonBase(SymbolContext& context);
void pnpCommonCollector(SymbolContext& context);

}  // namespace symbols::electronic

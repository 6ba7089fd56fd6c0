#pragma once

#include "symbols/symbol_context.h"

// The buffer: a plain triangle pointing in the drawing direction, in the buffer's colour.
namespace symbols::electronic {

void buffer(SymbolContext& context);

}  // namespace symbols::electronic

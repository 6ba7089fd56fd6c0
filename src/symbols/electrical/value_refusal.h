#pragma once

#include <QString>

#include "symbols/symbol_context.h"

// The message with which a typed component or supply value is turned away. It names the text as
// typed, so the user sees what was not taken.
namespace symbols::electrical {

enum class Refusal {
    NotANumber,      // no number, or one too large to hold
    TotalOverflows,  // the running total would no longer be finite
};

// An OK-only message box with the title of the prompt the value came from. The quantity names
// what was asked for ("resistance", "supplied voltage").
void refuseValue(SymbolContext& context, Refusal why, const QString& typed, const QString& quantity,
                 const QString& title);

}  // namespace symbols::electrical

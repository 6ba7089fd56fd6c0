#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "symbols/geometry.h"
#include "symbols/symbol_context.h"

namespace symbols {

enum class Outcome {
    Declined,  // the confirmation was answered No: nothing changed
    NotDrawn,  // the frame ran, but nothing was drawn (a direction without a table, no value)
    Drawn,
};

// Asks for the symbol's value after its pen colour is set; gives the text of its value labels,
// or nothing when the symbol is not to be drawn.
using ValueEntry = std::function<std::optional<QString>()>;

inline constexpr char kConfirmationQuestion[] = " Do you want to Continue ?";

// The frame every symbol runs: confirmation, pen colour, value entry, the table for the drawing
// direction, the move of the current point, the marker and the final pen colour.
Outcome runSymbol(SymbolContext& context, const Symbol& symbol, const ValueEntry& valueEntry = {});

}  // namespace symbols

/*
 * Picks a sentence by the reason for refusal, any reason but NotANumber getting the overflow one,
 * and shows it filled in.
 */
#include "symbols/electrical/value_refusal.h"

namespace symbols::electrical {

void refuseValue(SymbolContext& context, Refusal why, const QString& typed, const QString& quantity,
                 const QString& title) {
    const QString message =
        why == Refusal::NotANumber
            ? QString("\"%1\" is not a number. Enter the %2 as a plain number, such as 47 or 0.5.")
            : QString("\"%1\" cannot be added: the running total of %2 would overflow.");
    // One arg call fills both places at once; chained calls would also replace a %2 inside the
    // typed text, such as "5%2", with the quantity.
    context.dialogs().messageBox(message.arg(typed, quantity), platform::buttons::kOkOnly, title);
}

}  // namespace symbols::electrical

#pragma once

#include <QString>

#include "model/drawing_state.h"

// The quantities of the output window, worked out from the drawing's running totals.
namespace output {

// The texts of the nine value labels, named after the labels.
struct ValueTexts {
    QString label18;  // total resistance
    QString label19;  // total inductance
    QString label20;  // total capacitance
    QString label21;  // resonance frequency
    QString label23;  // quality factor
    QString label24;  // inductive reactance
    QString label22;  // capacitive reactance
    QString label15;  // supplied current
    QString label14;  // supplied voltage

    friend bool operator==(const ValueTexts&, const ValueTexts&) = default;
};

struct OutputRun {
    ValueTexts texts;
    double resfreq = 0;
};

// One run of the computation over the running totals (resist, induc, capac, supvolt, supcur) and
// the resonance frequency resfreq of the previous run, which is kept when no new one can be worked
// out. A label the run does not write keeps its previous text: the rows that need a quantity the
// totals do not give, and the rows whose value has no real result (a negative square root
// argument) or does not fit a double.
OutputRun computeOutput(const model::DrawingState& totals, ValueTexts previous);

}  // namespace output

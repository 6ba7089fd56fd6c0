#include "output/output_computation.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/number_text.h"

namespace output {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The text of a value, or nothing when the value is infinite or not a number.
std::optional<QString> textOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return QString::fromStdString(platform::number_text::generalFormat(value));
}

void show(QString& label, double value) {
    if (auto text = textOf(value)) label = *text;
}

// The square root of a real result only: nothing for a negative or non-finite argument.
std::optional<double> realRoot(double argument) {
    if (!(argument >= 0) || !std::isfinite(argument)) return std::nullopt;
    return std::sqrt(argument);
}

}  // namespace

OutputRun computeOutput(const model::DrawingState& totals, ValueTexts previous) {
    OutputRun run{std::move(previous), totals.resfreq};
    ValueTexts& texts = run.texts;
    const double resist = totals.resist;
    const double induc = totals.induc;
    const double capac = totals.capac;

    show(texts.label18, resist);
    show(texts.label19, induc);
    if (capac == 0)
        texts.label20 = "0";
    else
        show(texts.label20, 1 / capac);

    // capac sums the reciprocals of the capacitances in series, so the circuit's C is 1 / capac
    // and 1 / sqrt(L C) is sqrt(capac / L).
    if (induc != 0 && capac != 0) {
        if (auto root = realRoot(capac / induc)) {
            const double frequency = *root / kTwoPi;
            if (frequency != 0) {
                run.resfreq = frequency;
                show(texts.label21, frequency);
            }
        }
    }

    if (capac != 0 && resist != 0 && run.resfreq != 0) {
        // Q = sqrt(L / C) / R, X_L = 2 pi f L, X_C = 1 / (2 pi f C).
        if (auto root = realRoot(induc * capac)) show(texts.label23, *root / resist);
        show(texts.label24, kTwoPi * run.resfreq * induc);
        show(texts.label22, capac / (kTwoPi * run.resfreq));
    }

    show(texts.label14, totals.supvolt);
    show(texts.label15, totals.supcur);
    return run;
}

}  // namespace output

#include "output/output_computation.h"

#include <cmath>
#include <optional>

#include "platform/number_text.h"

namespace output {

namespace {

// Used as it stands in both the frequency and row 5, although it is not quite 2 pi.
constexpr double kTwoPi = 6.285714;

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

    if (induc != 0 || capac != 0) {
        if (auto root = realRoot(induc * capac)) {
            const double denominator = kTwoPi * *root;
            if (denominator != 0 && std::isfinite(1 / denominator)) {
                run.resfreq = 1 / denominator;
                show(texts.label21, run.resfreq);
            }
        }
    }

    if (capac != 0 && resist != 0 && run.resfreq != 0) {
        if (auto root = realRoot(induc / capac)) show(texts.label22, (1 / resist) * *root);
        show(texts.label23, induc * (kTwoPi * run.resfreq));
        show(texts.label24, capac);
    }

    show(texts.label14, totals.supvolt);
    show(texts.label15, totals.supcur);
    return run;
}

}  // namespace output

/*
 * Asks for a value, adds it to a running total and draws a zigzag, a coil or a pair of plates in
 * one of four directions. Each public function pairs a constant Symbol, which holds the drawing,
 * with a ValuePrompt, which holds the question and the DrawingState members to fill, and passes
 * both to runSymbol, the prompt by way of a lambda over enterValue. That lambda yields the text
 * for the value label, or nothing when no symbol is to be drawn. The direction tables run in the
 * order right, left, up, down.
 */
#include "symbols/electrical/passives.h"

#include <cmath>

#include "platform/number_text.h"
#include "symbols/electrical/value_refusal.h"
#include "symbols/symbol_runner.h"

namespace symbols::electrical {

namespace {

using model::DrawingState;

// clang-format off
constexpr Step kResistorRight[] = {
    line(0, 0, 100, -100),     line(100, -100, 200, 200), line(200, 200, 350, -100),
    line(350, -100, 450, 200), valueLabel(450, 200),      line(450, 200, 600, -100),
    line(600, -100, 700, 200), line(700, 200, 850, -100), line(850, -100, 950, 200),
    line(950, 200, 1050, -40),
};
// The zigzag to the right with both signs turned. The label is placed on its own, not turned with
// the strokes: it stands at (450, 200) there and at (-600, 100) here.
constexpr Step kResistorLeft[] = {
    line(0, 0, -100, 100),       line(-100, 100, -200, -200), line(-200, -200, -350, 100),
    line(-350, 100, -450, -200), line(-450, -200, -600, 100), valueLabel(-600, 100),
    line(-600, 100, -700, -200), line(-700, -200, -850, 100), line(-850, 100, -950, -200),
    line(-950, -200, -1050, 40),
};
// y grows downwards, so these strokes have negative y. The last one ends at (40, -750), 40 to the
// side of the line of travel, while the table moves the point to (0, -750).
constexpr Step kResistorUp[] = {
    line(0, 0, -100, -100),      line(-100, -100, 200, -200), line(200, -200, -100, -300),
    line(-100, -300, 200, -400), line(200, -400, -100, -500), valueLabel(-401, -500),
    line(-100, -500, 200, -600), line(200, -600, -100, -700), line(-100, -700, 40, -750),
};
constexpr Step kResistorDown[] = {
    line(0, 0, 100, 100),      line(100, 100, -200, 200), line(-200, 200, 100, 300),
    line(100, 300, -200, 400), line(-200, 400, 100, 500), valueLabel(101, 300),
    line(100, 500, -200, 600), line(-200, 600, 100, 700), line(100, 700, -40, 750),
};

// The coil: five circles of radius 150, their centres 150 apart along the direction.
constexpr Step kInductorRight[] = {
    circle(150, 0, 150), circle(300, 0, 150), circle(450, 0, 150), circle(600, 0, 150),
    circle(750, 0, 150), valueLabel(350, 201),
};
constexpr Step kInductorLeft[] = {
    circle(-150, 0, 150), circle(-300, 0, 150), circle(-450, 0, 150), circle(-600, 0, 150),
    circle(-750, 0, 150), valueLabel(-550, 201),
};
constexpr Step kInductorUp[] = {
    circle(0, -150, 150), circle(0, -300, 150), circle(0, -450, 150), circle(0, -600, 150),
    circle(0, -750, 150), valueLabel(-450, -449),
};
constexpr Step kInductorDown[] = {
    circle(0, 150, 150), circle(0, 300, 150), circle(0, 450, 150), circle(0, 600, 150),
    circle(0, 750, 150), valueLabel(200, 449),
};

// The first plate is two strokes, out from the entry point to -180 and back across to 210. The
// second stands 150 further on.
constexpr Step kCapacitorRight[] = {
    line(0, 0, 0, -180), line(0, -180, 0, 210), valueLabel(0, 210), line(150, 200, 150, -200),
};
constexpr Step kCapacitorLeft[] = {
    line(0, 0, 0, 180), line(0, 180, 0, -210), line(-150, -200, -150, 200), valueLabel(-150, 200),
};
constexpr Step kCapacitorUp[] = {
    line(0, 0, 180, 0), line(180, 0, -210, 0), valueLabel(-501, -150), line(-200, -150, 200, -150),
};
constexpr Step kCapacitorDown[] = {
    line(0, 0, 180, 0), valueLabel(180, 0), line(180, 0, -210, 0), line(-200, 150, 200, 150),
};
// clang-format on

constexpr Table kResistorTables[] = {
    {kResistorRight, {1050, 0}},
    {kResistorLeft, {-1050, 0}},
    {kResistorUp, {0, -750}},
    {kResistorDown, {0, 750}},
};
// The move is the coil's whole length: the last centre at 750 plus the radius of 150 gives 900,
// the far rim of the fifth circle. A change to the circles needs the same change here.
constexpr Table kInductorTables[] = {
    {kInductorRight, {900, 0}},
    {kInductorLeft, {-900, 0}},
    {kInductorUp, {0, -900}},
    {kInductorDown, {0, 900}},
};
// The gap of 150 between the plates plus 10, so the point ends just past the second plate.
constexpr Table kCapacitorTables[] = {
    {kCapacitorRight, {160, 0}},
    {kCapacitorLeft, {-160, 0}},
    {kCapacitorUp, {0, -160}},
    {kCapacitorDown, {0, 160}},
};

// The resistor takes BlackBeforeMarker where the other two take BlackAfterMarker, so the three
// cannot share one setting.
constexpr Symbol kResistor{.penColour = &DrawingState::rescol,
                           .byDirection = eachDirection(kResistorTables),
                           .movesMarker = true,
                           .finalPen = FinalPen::BlackBeforeMarker};
constexpr Symbol kInductor{.penColour = &DrawingState::indcol,
                           .byDirection = eachDirection(kInductorTables),
                           .movesMarker = true,
                           .finalPen = FinalPen::BlackAfterMarker,
                           .countsTurns = true};
constexpr Symbol kCapacitor{.penColour = &DrawingState::capcol,
                            .byDirection = eachDirection(kCapacitorTables),
                            .movesMarker = true,
                            .finalPen = FinalPen::BlackAfterMarker};

// What a passive's value prompt says and where its value goes.
struct ValuePrompt {
    const char* prompt;
    const char* title;
    const char* quantity;  // what a refusal asks for
    // Takes the text of the entry, not the parsed number.
    QString DrawingState::*entry;
    // The running sum. Both are pointers to members, so that enterValue can serve all three kinds.
    double DrawingState::*total;
    bool reciprocal;  // the capacitor sums 1/C, and a 0 adds nothing
};

constexpr ValuePrompt kResistance{.prompt = " Enter Value of Resistance ",
                                  .title = " RESISTANCE ",
                                  .quantity = "resistance",
                                  .entry = &DrawingState::resval,
                                  .total = &DrawingState::resist,
                                  .reciprocal = false};
constexpr ValuePrompt kInductance{.prompt = " Enter Value of Inductance ",
                                  .title = " INDUCTANCE ",
                                  .quantity = "inductance",
                                  .entry = &DrawingState::indval,
                                  .total = &DrawingState::induc,
                                  .reciprocal = false};
// capac collects the sum of 1/C, as for capacitors in series, not a capacitance. From 0, entries
// of 4 and 4 give 0.25 + 0.25 = 0.5, the inverse of 2.
constexpr ValuePrompt kCapacitance{.prompt = " Enter Value of Capacitance ",
                                   .title = " CAPACITANCE ",
                                   .quantity = "capacitance",
                                   .entry = &DrawingState::capval,
                                   .total = &DrawingState::capac,
                                   .reciprocal = true};

void refuse(SymbolContext& context, const ValuePrompt& prompt, Refusal why, const QString& entry) {
    refuseValue(context, why, entry, QString::fromLatin1(prompt.quantity),
                QString::fromLatin1(prompt.title));
}

// Asks for the value and adds it to the total. The label is the entry exactly as typed; an
// entry of "0" (or nothing) draws nothing. A text that is no number, or one that would make the
// total overflow, is refused with a message and changes nothing.
std::optional<QString> enterValue(SymbolContext& context, const ValuePrompt& prompt) {
    DrawingState& state = context.state();
    QString entry = context.dialogs().inputBox(QString::fromLatin1(prompt.prompt),
                                               QString::fromLatin1(prompt.title), "10");
    // An empty answer becomes "0", so it takes the same path as a typed 0: it is stored, leaves
    // the total alone and draws nothing.
    if (entry.isEmpty()) entry = "0";

    const std::optional<double> value = platform::number_text::wholeNumber(entry.toStdString());
    if (!value) {
        refuse(context, prompt, Refusal::NotANumber, entry);
        return std::nullopt;
    }
    // Worked out in a local copy, so that a refusal below leaves the state untouched.
    double total = state.*prompt.total;
    if (!prompt.reciprocal)
        total += *value;
    else if (*value != 0)
        total += 1 / *value;
    // For a capacitor a tiny value can overflow as well as a long sum: 1 / 1e-310 is already
    // infinite.
    if (!std::isfinite(total)) {
        refuse(context, prompt, Refusal::TotalOverflows, entry);
        return std::nullopt;
    }

    // Past this point nothing can be refused, so the entry and the total change together.
    state.*prompt.entry = entry;
    state.*prompt.total = total;
    // The text is compared, not the number, and only after the store, so a "0" still replaces the
    // earlier entry.
    if (entry == "0") return std::nullopt;
    return entry;
}

}  // namespace

void resistor(SymbolContext& context) {
    runSymbol(context, kResistor, [&] { return enterValue(context, kResistance); });
}

void inductor(SymbolContext& context) {
    runSymbol(context, kInductor, [&] { return enterValue(context, kInductance); });
}

// The one kind whose prompt sets reciprocal, so enterValue adds 1/C to capac here instead of the
// value itself.
void capacitor(SymbolContext& context) {
    runSymbol(context, kCapacitor, [&] { return enterValue(context, kCapacitance); });
}

}  // namespace symbols::electrical

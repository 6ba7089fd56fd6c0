/*
 * Draws batteries and supplies with a number taken from the drawing state, without asking the user
 * anything. Each public function picks its Symbol and its state member and goes through
 * drawWithValue, which turns the number into the label text for runSymbol. The caller must
 * therefore store the value in posbat, negbat or svalue before the call. Battery strokes are
 * written out for each direction, while the supply drawings are computed at compile time from one
 * table of places. All tables run in the order right, left, up, down.
 */
#include "symbols/electrical/supplies.h"

#include "platform/number_text.h"
#include "symbols/symbol_runner.h"

namespace symbols::electrical {

namespace {

// clang-format off
constexpr Step kPositiveRight[] = {
    line(0, 0, 0, -150), valueLabel(-70, -400), line(0, -150, 0, 200), line(100, 100, 100, -100),
};
// In the four positive drawings the long plate stands at the entry point and the short one 100
// further on; the negative drawings have them the other way round.
constexpr Step kPositiveLeft[] = {
    line(0, 0, 0, -150), line(0, -150, 0, 200), valueLabel(-200, 250), line(-100, 100, -100, -100),
};
constexpr Step kPositiveUp[] = {
    line(0, 0, 150, 0), line(200, 0, -200, 0), line(0, -100, 100, -100),
    line(100, -100, -100, -100), valueLabel(-500, -100),
};
constexpr Step kPositiveDown[] = {
    line(0, 0, 150, 0), line(200, 0, -200, 0), line(0, 100, 100, 100),
    line(100, 100, -100, 100), valueLabel(200, 0),
};

constexpr Step kNegativeRight[] = {
    line(0, 0, 0, -100), line(0, -100, 0, 100), line(100, 150, 100, -200), valueLabel(-100, -450),
};
constexpr Step kNegativeLeft[] = {
    line(0, 0, 0, -100), line(0, -100, 0, 100), valueLabel(-150, 200), line(-100, 150, -100, -200),
};
// The short plate runs from -110 to 130: it is not centred.
constexpr Step kNegativeUp[] = {
    line(0, 0, -100, 0), line(-110, 0, 130, 0), line(100, -100, -200, -100),
    valueLabel(-500, -120), line(-200, -100, 200, -100),
};
constexpr Step kNegativeDown[] = {
    line(0, 0, -100, 0), line(-110, 0, 130, 0), line(100, 100, -200, 100),
    valueLabel(200, -70), line(-200, 100, 200, 100),
};
// clang-format on

constexpr Table kPositiveTables[] = {
    {kPositiveRight, {120, 0}},
    {kPositiveLeft, {-120, 0}},
    {kPositiveUp, {0, -120}},
    {kPositiveDown, {0, 120}},
};
// The plates are 100 apart, so a move of 120 leaves the point 20 past the second one.
constexpr Table kNegativeTables[] = {
    {kNegativeRight, {120, 0}},
    {kNegativeLeft, {-120, 0}},
    {kNegativeUp, {0, -120}},
    {kNegativeDown, {0, 120}},
};

// A supply is a circle of radius 200 round the point 200 along the direction, with the value
// and its unit letter inside, both in black; the point ends 10 beyond the circle.
struct SupplyPlaces {
    // All four are offsets from the entry point, not from the centre of the circle.
    Offset centre;
    Offset value;
    Offset unit;
    Offset end;
};

// The value stands at the centre plus (-200, -50) and the unit at the centre plus (50, -50) in
// each row. Going up, the centre (0, -200) gives (-200, -250) and (50, -250).
constexpr SupplyPlaces kSupplyPlaces[] = {
    {{200, 0}, {0, -50}, {250, -50}, {410, 0}},
    {{-200, 0}, {-400, -50}, {-150, -50}, {-410, 0}},
    {{0, -200}, {-200, -250}, {50, -250}, {0, -410}},
    {{0, 200}, {-200, 150}, {50, 150}, {0, 410}},
};

using SupplySteps = std::array<Step, 4>;

constexpr std::array<SupplySteps, 4> supplyDrawings(const char* unit) {
    std::array<SupplySteps, 4> drawings{};
    for (std::size_t i = 0; i < 4; ++i) {
        const SupplyPlaces& p = kSupplyPlaces[i];
        // The order matters: the circle takes the pen colour in force, and the switch to black
        // comes after it so that it touches only the two labels.
        drawings[i] = {circle(p.centre.dx, p.centre.dy, 200), penBlack(),
                       valueLabel(p.value.dx, p.value.dy), label(p.unit.dx, p.unit.dy, unit)};
    }
    return drawings;
}

constexpr auto kVoltageDrawings = supplyDrawings("V");
constexpr auto kCurrentDrawings = supplyDrawings("A");

// Drawing i and end i must come from the same row of kSupplyPlaces, or the point would move off in
// another direction than the symbol.
constexpr Table kVoltageTables[] = {
    {kVoltageDrawings[0], kSupplyPlaces[0].end},
    {kVoltageDrawings[1], kSupplyPlaces[1].end},
    {kVoltageDrawings[2], kSupplyPlaces[2].end},
    {kVoltageDrawings[3], kSupplyPlaces[3].end},
};
constexpr Table kCurrentTables[] = {
    {kCurrentDrawings[0], kSupplyPlaces[0].end},
    {kCurrentDrawings[1], kSupplyPlaces[1].end},
    {kCurrentDrawings[2], kSupplyPlaces[2].end},
    {kCurrentDrawings[3], kSupplyPlaces[3].end},
};

// No question and no pen colour of their own; Ok places the marker after any of them.
constexpr Symbol drawnByOk(const Table (&tables)[4]) {
    // The other fields keep their defaults. The parameter is a reference to an array of four, so a
    // list with a direction missing does not compile.
    return {.byDirection = eachDirection(tables)};
}

constexpr Symbol kPositiveBattery = drawnByOk(kPositiveTables);
constexpr Symbol kNegativeBattery = drawnByOk(kNegativeTables);
constexpr Symbol kVoltageSupply = drawnByOk(kVoltageTables);
constexpr Symbol kCurrentSupply = drawnByOk(kCurrentTables);

// The lambda yields a text for any number, so a value of 0 is handed on as well, unlike a
// passive's entry of "0".
void drawWithValue(SymbolContext& context, const Symbol& symbol, double value) {
    runSymbol(context, symbol, [value] {
        return std::optional(QString::fromStdString(platform::number_text::printedNumber(value)));
    });
}

}  // namespace

void positiveBattery(SymbolContext& context) {
    drawWithValue(context, kPositiveBattery, context.state().posbat);
}

void negativeBattery(SymbolContext& context) {
    drawWithValue(context, kNegativeBattery, context.state().negbat);
}

// Both supplies read svalue, the value of this one symbol, not the running totals supvolt and
// supcur.
void voltageSupply(SymbolContext& context) {
    drawWithValue(context, kVoltageSupply, context.state().svalue);
}

void currentSupply(SymbolContext& context) {
    drawWithValue(context, kCurrentSupply, context.state().svalue);
}

}  // namespace symbols::electrical

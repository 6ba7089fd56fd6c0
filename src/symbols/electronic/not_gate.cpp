#include "symbols/electronic/not_gate.h"

#include "symbols/electronic/gates.h"

namespace symbols::electronic {

namespace {

// The base is drawn in two strokes, from the entry point to one end, then over its whole length.
// It runs from -100 to 250 across the direction, except facing right, where it stops at -75;
// the apex, the bubble and the end point stay 75 across all the same.
constexpr Step kRight[] = {
    line(0, 0, 0, 250),    line(0, 250, 0, -75),     line(0, -75, 300, 75),
    line(300, 75, 0, 250), inversionBubble(330, 75),
};
constexpr Step kLeft[] = {
    line(0, 0, 0, 250),     line(0, 250, 0, -100),     line(0, -100, -300, 75),
    line(-300, 75, 0, 250), inversionBubble(-330, 75),
};
constexpr Step kUp[] = {
    line(0, 0, -100, 0),     line(-100, 0, 250, 0),     line(250, 0, 75, -300),
    line(75, -300, -100, 0), inversionBubble(75, -330),
};
constexpr Step kDown[] = {
    line(0, 0, -100, 0),    line(-100, 0, 250, 0),    line(250, 0, 75, 300),
    line(75, 300, -100, 0), inversionBubble(75, 330),
};

constexpr Table kTables[] = {
    {kRight, {375, 75}},
    {kLeft, {-375, 75}},
    {kUp, {75, -375}},
    {kDown, {75, 375}},
};

constexpr Symbol notSymbol() {
    Symbol symbol = gateSymbol("This draws a NOT GATE");
    symbol.byDirection = eachDirection(kTables);
    symbol.movesMarker = true;
    return symbol;
}

}  // namespace

constexpr Symbol kNotGate = notSymbol();

}  // namespace symbols::electronic

#include "symbols/electronic/gates.h"

namespace symbols::electronic {

namespace {

// The front is two 45-degree chamfers either side of a short straight output side. The top edge
// overshoots the upper chamfer's corner by 20.
constexpr Step kAndOutline[] = {
    line(0, 0, 0, 250),      line(0, 250, 0, -100),    line(0, -100, 220, -100),
    line(0, 250, 200, 250),  line(200, 250, 300, 150), line(300, 150, 300, 0),
    line(300, 0, 200, -100),
};
constexpr auto kNandOutline = joined(kAndOutline, {inversionBubble(350, 70)});

// A back of three straight strokes, and two sides that cross just short of the tip, leaving a
// gap of 20 at x 300 with the end point in its middle.
constexpr Step kOrOutline[] = {
    line(-10, -100, 50, 50), line(50, 50, 50, 200),     line(50, 200, -10, 300),
    line(-10, 300, 300, 80), line(-10, -100, 300, 100),
};
constexpr auto kNorOutline = joined(kOrOutline, {inversionBubble(320, 100)});

constexpr Table kAnd{kAndOutline, {325, 50}};
constexpr Table kNand{kNandOutline, {385, 75}};
constexpr Table kOr{kOrOutline, {300, 90}};
constexpr Table kNor{kNorOutline, {375, 90}};

// Right only: the other directions have no drawing.
constexpr Symbol facingRight(const char* title, const Table& table) {
    Symbol symbol = gateSymbol(title);
    symbol.byDirection = {&table, nullptr, nullptr, nullptr};
    symbol.movesMarker = true;
    return symbol;
}

}  // namespace

constexpr Symbol kAndGate = facingRight("This draws an AND GATE", kAnd);
constexpr Symbol kNandGate = facingRight("This draws a NAND GATE", kNand);
constexpr Symbol kOrGate = facingRight("This draws an OR GATE", kOr);
constexpr Symbol kNorGate = facingRight("This draws a NOR GATE", kNor);

}  // namespace symbols::electronic

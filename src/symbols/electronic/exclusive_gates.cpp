#include "symbols/electronic/exclusive_gates.h"

#include "symbols/electronic/gates.h"

namespace symbols::electronic {

namespace {

// The OR outline 80 to the right, with the second back curve drawn between its back and its
// sides. That curve is lopsided: 150 above its straight middle, 120 below it.
constexpr Step kExorOutline[] = {
    line(70, -100, 130, 50), line(130, 50, 130, 200),  line(130, 200, 70, 300),
    line(-20, -100, 50, 50), line(50, 50, 50, 200),    line(50, 200, -20, 320),
    line(70, 300, 380, 80),  line(70, -100, 380, 100),
};
constexpr auto kExnorOutline = joined(kExorOutline, {inversionBubble(410, 100)});

constexpr Table kExor{kExorOutline, {380, 90}};
constexpr Table kExnor{kExnorOutline, {480, 100}};

constexpr Symbol drawnAnyWay(const char* title, const Table& table) {
    Symbol symbol = gateSymbol(title);
    symbol.anyDirection = &table;
    return symbol;
}

}  // namespace

constexpr Symbol kExorGate = drawnAnyWay("This draws an EX-OR GATE", kExor);
constexpr Symbol kExnorGate = drawnAnyWay("This draws an EX-NOR GATE", kExnor);

}  // namespace symbols::electronic

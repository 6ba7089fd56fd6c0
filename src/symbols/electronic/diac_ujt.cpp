#include "symbols/electronic/diac_ujt.h"

#include "symbols/electronic/scr_triac.h"

namespace symbols::electronic {

namespace {

// T1 at the top, T2 at the bottom, two opposed triangles between two bars.
// clang-format off
constexpr Step kDiacSteps[] = {
    circle(0, 50, 50),            label(150, -50, "T1"),       line(0, 100, 0, 650),
    circle(0, 750, 300),          line(-200, 650, 200, 650),   line(-200, 850, 200, 850),
    line(200, 650, 100, 850),     line(100, 850, 0, 650),      line(-200, 850, -100, 650),
    line(-100, 650, 0, 850),      line(0, 850, 0, 1550),       circle(0, 1600, 50),
    label(150, 1500, "T2"),
};

// B2 at the top, B1 at the bottom, the gate to the left with its arrow on the base bar; no
// body circle.
constexpr Step kUjtSteps[] = {
    circle(0, 50, 50),            label(150, -50, "B2"),       line(0, 100, 0, 650),
    line(0, 650, -300, 650),      line(-300, 550, -300, 1050), line(-600, 650, -300, 800),
    line(-300, 800, -400, 900),   line(-300, 800, -400, 650),  label(-1300, 350, "G"),
    line(-600, 650, -1200, 650),  circle(-1250, 650, 50),      line(-300, 950, 0, 950),
    line(0, 950, 0, 1550),        circle(0, 1600, 50),         label(150, 1500, "B1"),
};
// clang-format on

// The DIAC ends 20 below its T2 circle, the UJT 10 below its B1 circle.
constexpr Table kDiacTable{kDiacSteps, {0, 1670}};
constexpr Table kUjtTable{kUjtSteps, {0, 1660}};

}  // namespace

constexpr Symbol kDiac = thyristorSymbol("This draws a DIAC THYRISTOR", kDiacTable);
constexpr Symbol kUjt = thyristorSymbol("This draws a UJT THYRISTOR", kUjtTable);

}  // namespace symbols::electronic

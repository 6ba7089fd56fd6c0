#include "symbols/electronic/scr_triac.h"

namespace symbols::electronic {

namespace {

// Anode at the top, cathode at the bottom, gate to the left. The triangle's top edge reaches
// 110 to the right, 10 further than to the left; the gate lead ends 20 inside its circle.
// clang-format off
constexpr Step kScrSteps[] = {
    circle(0, 50, 50),            label(150, -50, "A"),        line(0, 100, 0, 650),
    circle(0, 750, 300),          line(-100, 650, 110, 650),   line(110, 650, 0, 850),
    line(-100, 650, 0, 850),      line(0, 850, -100, 1050),    line(-100, 1050, -500, 1050),
    circle(-530, 1050, 50),       label(-800, 950, "G"),       line(-200, 850, 200, 850),
    line(0, 850, 0, 1550),        circle(0, 1600, 50),         label(150, 1500, "C"),
};

// T1 at the top, T2 at the bottom 200 to the right, gate to the left. "T3" is printed where
// "T2" left the pen: at the left edge of the surface, one text line lower.
constexpr Step kTriacSteps[] = {
    circle(0, 50, 50),            label(150, -50, "T1"),       line(0, 100, 0, 650),
    circle(100, 750, 300),        line(-100, 650, 110, 650),   line(110, 650, 0, 850),
    line(-100, 650, 0, 850),      line(50, 850, -50, 1030),    line(-50, 1030, -500, 1030),
    circle(-530, 1030, 50),       label(-800, 950, "G"),       line(-100, 850, 300, 850),
    line(300, 850, 200, 650),     line(200, 650, 100, 850),    line(100, 650, 300, 650),
    line(200, 850, 200, 1550),    circle(200, 1600, 50),       label(300, 1500, "T2"),
    textAtPen("T3"),
};
// clang-format on

// The SCR ends at the bottom of its cathode circle, the TRIAC 20 below its T2 circle.
constexpr Table kScrTable{kScrSteps, {0, 1650}};
constexpr Table kTriacTable{kTriacSteps, {200, 1670}};

}  // namespace

constexpr Symbol kScr = thyristorSymbol("This draws a SCR THYRISTOR", kScrTable);
constexpr Symbol kTriac = thyristorSymbol("This draws a TRIAC THYRISTOR", kTriacTable);

}  // namespace symbols::electronic

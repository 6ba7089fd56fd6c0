#include "symbols/electronic/diodes.h"

namespace symbols::electronic {

namespace {

// The bar of the horizontal diodes reaches 170 below the axis but only 150 above it.
constexpr Step kPnRight[] = {
    line(0, 0, 0, 150),   line(0, 150, 0, -150),   line(0, -150, 200, 0),
    line(200, 0, 0, 150), line(200, 0, 200, -150), line(200, -150, 200, 170),
};
constexpr Step kPnLeft[] = {
    line(0, 0, 0, 150),    line(0, 150, 0, -150),     line(0, -150, -200, 0),
    line(-200, 0, 0, 150), line(-200, 0, -200, -150), line(-200, -150, -200, 170),
};
constexpr Step kPnUp[] = {
    line(0, 0, -150, 0),    line(-150, 0, 150, 0),       line(150, 0, 0, -200),
    line(0, -200, -150, 0), line(-150, -200, 150, -200),
};
constexpr Step kPnDown[] = {
    line(0, 0, -150, 0),   line(-150, 0, 150, 0),     line(150, 0, 0, 200),
    line(0, 200, -150, 0), line(150, 200, -150, 200),
};

// Rightwards the PN diode goes 230, not 220 as in the other directions.
constexpr Table kPnTables[] = {
    {kPnRight, {230, 0}},
    {kPnLeft, {-220, 0}},
    {kPnUp, {0, -220}},
    {kPnDown, {0, 220}},
};

// Rightwards the NP diode has a drawing of its own, its bar through the current point.
constexpr Step kNpRight[] = {
    line(0, -150, 0, 150),
    line(0, 0, 200, 150),
    line(0, 0, 200, -150),
    line(200, -150, 200, 150),
};

// In the other directions it is the PN diode facing back, drawn from 220 ahead of the current
// point; the current point ends 20 beyond that, so a gap of 20 lies before the bar and after the
// back edge.
template <std::size_t N>
constexpr std::array<Step, N> shifted(const Step (&steps)[N], Offset by) {
    std::array<Step, N> moved{};
    for (std::size_t i = 0; i < N; ++i) {
        moved[i] = steps[i];
        moved[i].a = {steps[i].a.dx + by.dx, steps[i].a.dy + by.dy};
        moved[i].b = {steps[i].b.dx + by.dx, steps[i].b.dy + by.dy};
    }
    return moved;
}

constexpr auto kNpLeft = shifted(kPnRight, {-220, 0});
constexpr auto kNpUp = shifted(kPnDown, {0, -220});
constexpr auto kNpDown = shifted(kPnUp, {0, 220});

constexpr Table kNpTables[] = {
    {kNpRight, {220, 0}},
    {kNpLeft, {-240, 0}},
    {kNpUp, {0, -240}},
    {kNpDown, {0, 240}},
};

}  // namespace

constexpr Symbol kPnDiode = diodeSymbol("This draws a PN DIODE", nullptr, eachDirection(kPnTables));
constexpr Symbol kNpDiode = diodeSymbol("This draws a NP DIODE", nullptr, eachDirection(kNpTables));

}  // namespace symbols::electronic

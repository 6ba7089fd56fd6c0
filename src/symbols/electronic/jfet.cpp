#include "symbols/electronic/jfet.h"

namespace symbols::electronic {

namespace {

using model::DrawingState;

// From the drain terminal, whose top touches the point, down the drain lead to the channel
// bar on the left, and the gate lead from the bar's middle.
constexpr Step kDrainAndGate[] = {
    circle(0, 50, 50),          label(150, -50, "D"),        line(0, 100, 0, 650),
    line(0, 650, -300, 650),    line(-300, 550, -300, 1050), label(-600, 550, "G"),
    line(-300, 800, -800, 800),
};
// From the channel bar to the source terminal at the bottom.
constexpr Step kSource[] = {
    line(-300, 950, 0, 950),
    line(0, 950, 0, 1550),
    circle(0, 1600, 50),
    label(150, 1500, "S"),
};

// The N channel's gate arrow has its tip on the channel bar; the P channel's points away from
// the bar, its tip on the gate lead.
constexpr auto kNChannelSteps =
    joined(kDrainAndGate, {line(-300, 800, -400, 900), line(-300, 800, -400, 700)}, kSource);
constexpr auto kPChannelSteps =
    joined(kDrainAndGate, {line(-500, 800, -400, 900), line(-500, 800, -400, 700)}, kSource);

// 10 below the source terminal.
constexpr Offset kEnd{0, 1660};
constexpr Table kNChannelTable{kNChannelSteps, kEnd};
constexpr Table kPChannelTable{kPChannelSteps, kEnd};

constexpr Symbol jfet(const char* title, const Table& table) {
    return {.title = title,
            .askFlag = &DrawingState::askjfet,
            .penColour = &DrawingState::transcol,
            .anyDirection = &table};
}

}  // namespace

constexpr Symbol kNChannelJfet = jfet("This draws an N-CHANNEL JFET", kNChannelTable);
constexpr Symbol kPChannelJfet = jfet("This draws a P-CHANNEL JFET", kPChannelTable);

}  // namespace symbols::electronic

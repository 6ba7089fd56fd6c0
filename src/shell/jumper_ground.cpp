// Two small symbols of no family: the jumper hop by which a wire passes over a crossing wire,
// and the ground bars hanging from the current point. Neither asks nor sets a pen colour: both
// draw in the pen colour of the moment.
#include "shell/form1.h"
#include "symbols/symbol_runner.h"

namespace shell {

namespace {

using symbols::arc;
using symbols::line;

// The hop is centred half-way between its ends; the horizontal hops bulge downwards, the
// vertical ones to the right, and the vertical ones are 20 twips longer.
constexpr symbols::Step kHopRight[] = {arc(100, 0, 100, 3.5, 0)};
constexpr symbols::Step kHopLeft[] = {arc(-100, 0, 100, 3.5, 0)};
constexpr symbols::Step kHopUp[] = {arc(0, -110, 100, 5, 1.5)};
constexpr symbols::Step kHopDown[] = {arc(0, 110, 100, 5, 1.5)};
constexpr symbols::Table kHops[] = {
    {kHopRight, {200, 0}},
    {kHopLeft, {-200, 0}},
    {kHopUp, {0, -220}},
    {kHopDown, {0, 220}},
};
const symbols::Symbol kJumper{.byDirection = symbols::eachDirection(kHops)};

// Four bars, each centred under the current point, the first through it.
constexpr symbols::Step kGroundBars[] = {
    line(-200, 0, 200, 0),
    line(-125, 55, 125, 55),
    line(-75, 100, 75, 100),
    line(-25, 150, 25, 150),
};
constexpr symbols::Table kGroundTable{kGroundBars, {0, 0}};
const symbols::Symbol kGround{.anyDirection = &kGroundTable};

}  // namespace

void Form1::jumper_Click() {
    symbols::runSymbol(*this, kJumper);
}

void Form1::ground_Click() {
    symbols::runSymbol(*this, kGround);
}

}  // namespace shell

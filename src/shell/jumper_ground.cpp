// Two small symbols of their own: the jumper hop by which a wire passes over a crossing wire,
// and the ground bars hanging from the current point. Both draw in the pen colour of the moment.
#include "shell/form1.h"

namespace shell {

namespace {

struct Hop {
    platform::Point centre;  // from the current point; the point stops here half-way
    double start;            // radians, counter-clockwise on the screen
    double end;
    platform::Point far;  // from the current point: where the hop lands
};

constexpr double kHopRadius = 100;

// By direction 1 right, 2 left, 3 up, 4 down. The horizontal hops bulge downwards, the vertical
// ones to the right; the vertical ones are 20 twips longer.
constexpr Hop kHops[] = {
    {{100, 0}, 3.5, 0, {200, 0}},
    {{-100, 0}, 3.5, 0, {-200, 0}},
    {{0, -110}, 5, 1.5, {0, -220}},
    {{0, 110}, 5, 1.5, {0, 220}},
};

struct Bar {
    double halfWidth;
    double below;
};

// Four bars, each centred under the current point, the first through it.
constexpr Bar kGroundBars[] = {{200, 0}, {125, 55}, {75, 100}, {25, 150}};

}  // namespace

void Form1::jumper_Click() {
    if (state_.dirn < 1 || state_.dirn > static_cast<int>(std::size(kHops))) return;
    const Hop& hop = kHops[state_.dirn - 1];
    const platform::Point entry{state_.x, state_.y};
    state_.x = entry.x + hop.centre.x;
    state_.y = entry.y + hop.centre.y;
    surface_.arc({state_.x, state_.y}, kHopRadius, hop.start, hop.end);
    state_.x = entry.x + hop.far.x;
    state_.y = entry.y + hop.far.y;
    // A hop changes the drawing, so it must not be lost without the save question.
    state_.saved = 0;
}

void Form1::ground_Click() {
    for (const Bar& bar : kGroundBars)
        surface_.line({state_.x - bar.halfWidth, state_.y + bar.below},
                      {state_.x + bar.halfWidth, state_.y + bar.below});
    state_.saved = 0;
}

}  // namespace shell

#pragma once

#include "symbols/geometry.h"

// The logic gates. AND, NAND, OR and NOR are drawn facing right and only while the drawing
// direction is right; whatever the direction, they take the gates' colour and place the marker.
namespace symbols::electronic {

extern const Symbol kAndGate;
extern const Symbol kNandGate;
extern const Symbol kOrGate;
extern const Symbol kNorGate;

// What every gate shares: it asks while askgate is 1, under its own title, and draws in gatecol.
constexpr Symbol gateSymbol(const char* title) {
    return {.title = title,
            .askFlag = &model::DrawingState::askgate,
            .penColour = &model::DrawingState::gatecol};
}

// The inverting gates end their outline with a small circle, radius 30, at the output.
constexpr Step inversionBubble(double dx, double dy) {
    return circle(dx, dy, 30);
}

}  // namespace symbols::electronic

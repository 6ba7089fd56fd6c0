#pragma once

#include <array>
#include <cstddef>

#include "symbols/geometry.h"
#include "symbols/symbol_context.h"

// The logic gates. AND, NAND, OR and NOR are drawn facing right and only while the drawing
// direction is right; whatever the direction, they take the gates' colour and place the marker.
namespace symbols::electronic {

void andGate(SymbolContext& context);
void nandGate(SymbolContext& context);
void orGate(SymbolContext& context);
void norGate(SymbolContext& context);

// What every gate shares: it asks while askgate is 1, under its own title, and draws in gatecol.
constexpr Symbol gateSymbol(const char* title) {
    return {.title = title,
            .askFlag = &shell::DrawingState::askgate,
            .penColour = &shell::DrawingState::gatecol};
}

// The inverting gates end their outline with a small circle at the output.
constexpr double kBubbleRadius = 30;

template <std::size_t N>
constexpr std::array<Step, N + 1> withBubble(const Step (&outline)[N], Offset centre) {
    std::array<Step, N + 1> steps{};
    for (std::size_t i = 0; i < N; ++i) steps[i] = outline[i];
    steps[N] = circle(centre.dx, centre.dy, kBubbleRadius);
    return steps;
}

}  // namespace symbols::electronic

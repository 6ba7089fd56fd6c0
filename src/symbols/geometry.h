#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "model/drawing_state.h"
#include "platform/colour.h"

// A symbol is data: the primitives it draws, in drawing order, as offsets in twips from the
// current point where the symbol starts, and what it leaves behind when it ends.
namespace symbols {

using ColourField = platform::ColourValue model::DrawingState::*;
using AskFlag = int model::DrawingState::*;

struct Offset {
    double dx = 0;
    double dy = 0;
};

struct Step {
    enum class Kind { Line, Circle, Arc, Label, TextAtPen, ValueLabel, PenColour, PenBlack };
    Kind kind = Kind::Line;
    Offset a;           // line: first point; circle and arc: centre; labels: top-left corner
    Offset b;           // line: second point
    double radius = 0;  // circle and arc
    double start = 0;   // arc, radians, counter-clockwise on the screen from three o'clock
    double end = 0;
    const char* text = "";         // label and text at the pen
    ColourField colour = nullptr;  // pen colour
};

constexpr Step line(double dx1, double dy1, double dx2, double dy2) {
    return {.kind = Step::Kind::Line, .a = {dx1, dy1}, .b = {dx2, dy2}};
}
constexpr Step circle(double dx, double dy, double radius) {
    return {.kind = Step::Kind::Circle, .a = {dx, dy}, .radius = radius};
}
constexpr Step arc(double dx, double dy, double radius, double start, double end) {
    return {.kind = Step::Kind::Arc, .a = {dx, dy}, .radius = radius, .start = start, .end = end};
}
// A text with its top-left corner at the point.
constexpr Step label(double dx, double dy, const char* text) {
    return {.kind = Step::Kind::Label, .a = {dx, dy}, .text = text};
}
// A text printed wherever the pen stands, with no pen move of its own: after a label that is
// the left edge of the surface, one text line lower.
constexpr Step textAtPen(const char* text) {
    return {.kind = Step::Kind::TextAtPen, .text = text};
}
// The value the symbol was given, as its routine forms the text.
constexpr Step valueLabel(double dx, double dy) {
    return {.kind = Step::Kind::ValueLabel, .a = {dx, dy}};
}
constexpr Step penColour(ColourField field) {
    return {.kind = Step::Kind::PenColour, .colour = field};
}
constexpr Step penBlack() {
    return {.kind = Step::Kind::PenBlack};
}

// A drawing made of pieces, in order: symbols that are near copies of each other share the
// pieces they have in common.
template <std::size_t... N>
constexpr std::array<Step, (N + ...)> joined(const Step (&... pieces)[N]) {
    std::array<Step, (N + ...)> steps{};
    auto next = steps.begin();
    ((next = std::copy(std::begin(pieces), std::end(pieces), next)), ...);
    return steps;
}

// One drawing and where it leaves the current point.
struct Table {
    std::span<const Step> steps;
    Offset move;
};

// The four tables of a symbol that follows the direction, in the order right, left, up, down.
constexpr std::array<const Table*, 4> eachDirection(const Table (&tables)[4]) {
    return {&tables[0], &tables[1], &tables[2], &tables[3]};
}

enum class FinalPen { Unchanged, BlackBeforeMarker, BlackAfterMarker };

// Everything the one symbol frame needs to know about a symbol.
struct Symbol {
    // The confirmation question's title; asked while the flag is 1. No flag: never asks.
    const char* title = "";
    AskFlag askFlag = nullptr;
    // Set before anything is drawn; none: the pen keeps whatever colour it has.
    ColourField penColour = nullptr;
    // Drawn whatever the direction holds; otherwise the table for right, left, up, down (none:
    // that direction draws nothing).
    const Table* anyDirection = nullptr;
    std::array<const Table*, 4> byDirection{};
    // The marker goes to the current point at the end, drawn or not.
    bool movesMarker = false;
    FinalPen finalPen = FinalPen::Unchanged;
    // Its coils are drawn by a loop of five turns, whose counter is left one past the last.
    bool countsTurns = false;
};

}  // namespace symbols

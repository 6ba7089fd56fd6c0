#include "symbols/electronic/buffer.h"

namespace symbols::electronic {

namespace {

using model::DrawingState;

// A base 300 long across the direction, centred on the entry point, drawn as a short stroke
// from the entry point and then whole; the apex 300 along the direction. Only facing right does
// the point end on the apex: the other three end 310 along, 10 beyond it.
// clang-format off
constexpr Step kRight[] = {
    line(0, 0, 0, 150), line(0, 150, 0, -150), line(0, -150, 300, 0), line(300, 0, 0, 150),
};
constexpr Step kLeft[] = {
    line(0, 0, 0, 150), line(0, 150, 0, -150), line(0, -150, -300, 0), line(-300, 0, 0, 150),
};
constexpr Step kUp[] = {
    line(0, 0, -100, 0), line(-150, 0, 150, 0), line(150, 0, 0, -300), line(0, -300, -150, 0),
};
constexpr Step kDown[] = {
    line(0, 0, -100, 0), line(-150, 0, 150, 0), line(150, 0, 0, 300), line(0, 300, -150, 0),
};
// clang-format on

constexpr Table kTables[] = {
    {kRight, {300, 0}},
    {kLeft, {-310, 0}},
    {kUp, {0, -310}},
    {kDown, {0, 310}},
};

}  // namespace

constexpr Symbol kBuffer{.title = "This draws a BUFFER",
                         .askFlag = &DrawingState::askbuf,
                         .penColour = &DrawingState::bufcol,
                         .byDirection = eachDirection(kTables),
                         .movesMarker = true};

}  // namespace symbols::electronic

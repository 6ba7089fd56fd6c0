#include "symbols/electrical/transformers.h"

namespace symbols::electrical {

namespace {

using model::DrawingState;

// The primary is wound downwards, the secondary upwards; both windings span 400 to 1300 and
// stand 300 either side of the core. The lower primary lead reaches 100 past the entry point.
// The centre-tapped transformer is the single-phase one with its tap line drawn last; the tap
// stands at 800, 50 above the secondary's middle.
// clang-format off
constexpr Step kCenterTappedSteps[] = {
    line(0, 0, 400, 0), line(400, 0, 400, 400),
    circle(400, 550, 150), circle(400, 700, 150), circle(400, 850, 150), circle(400, 1000, 150),
    circle(400, 1150, 150),
    line(400, 1300, 400, 1900), line(400, 1900, -100, 1900),
    line(2000, 1900, 1000, 1900), line(1000, 1900, 1000, 1300),
    circle(1000, 1150, 150), circle(1000, 1000, 150), circle(1000, 850, 150),
    circle(1000, 700, 150), circle(1000, 550, 150),
    line(1000, 400, 1000, 0), line(1000, 0, 2000, 0),
    line(750, 300, 750, 1400), line(650, 300, 650, 1400),
    line(1150, 800, 2000, 800),
};
// clang-format on
constexpr std::span<const Step> kSinglePhaseSteps =
    std::span(kCenterTappedSteps).first(std::size(kCenterTappedSteps) - 1);

constexpr Table kSinglePhaseTable{kSinglePhaseSteps, {0, 0}};
constexpr Table kCenterTappedTable{kCenterTappedSteps, {0, 0}};

}  // namespace

constexpr Symbol kSinglePhaseTransformer{.title = "This draws a SINGLE PHASE TRANSFORMER",
                                         .askFlag = &DrawingState::asktrans,
                                         .penColour = &DrawingState::transcol,
                                         .anyDirection = &kSinglePhaseTable,
                                         .countsTurns = true};
constexpr Symbol kCenterTappedTransformer{.title = "This draws a CENTER TAPPED TRANSFORMER",
                                          .askFlag = &DrawingState::asktrans,
                                          .penColour = &DrawingState::transcol,
                                          .anyDirection = &kCenterTappedTable,
                                          .countsTurns = true};

}  // namespace symbols::electrical

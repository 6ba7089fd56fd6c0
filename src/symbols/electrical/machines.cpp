#include "symbols/electrical/machines.h"

namespace symbols::electrical {

namespace {

using model::DrawingState;

// The body and its brackets, the same in every machine. The brackets are not mirror images:
// the upper bar stops 10 short of its right leg, and the legs stand at other places above and
// below; each leg still reaches into the circle.
// clang-format off
constexpr Step kBody[] = {
    circle(0, 410, 300),
    line(-135, 810, 170, 810), line(170, 810, 170, 640), line(-135, 810, -135, 665),
    line(125, 10, -150, 10), line(-150, 10, -150, 170), line(135, 10, 135, 165),
};
// clang-format on

// The bar over the letter that makes a machine a D.C. one.
constexpr Step kDirectCurrentBar = line(-50, 320, 90, 320);

constexpr auto kGeneratorSteps = joined(kBody, {label(-50, 340, "G")});
constexpr auto kDcGeneratorSteps = joined(kBody, {label(-50, 340, "G"), kDirectCurrentBar});
constexpr auto kMotorSteps = joined(kBody, {label(-50, 340, "M")});
constexpr auto kDcMotorSteps = joined(kBody, {label(-50, 340, "M"), kDirectCurrentBar});
constexpr auto kArmatureSteps = joined(kBody, {label(300, 10, "A"), label(300, 710, "AA")});

constexpr Offset kBelowTheMachine{0, 820};

constexpr Table kAcGeneratorTable{kGeneratorSteps, kBelowTheMachine};
constexpr Table kDcGeneratorTable{kDcGeneratorSteps, kBelowTheMachine};
constexpr Table kAcMotorTable{kMotorSteps, kBelowTheMachine};
constexpr Table kDcMotorTable{kDcMotorSteps, kBelowTheMachine};
constexpr Table kArmatureTable{kArmatureSteps, kBelowTheMachine};

}  // namespace

constexpr Symbol kAcGenerator{.title = "This draws an AC GENERATOR",
                              .askFlag = &DrawingState::askgen,
                              .penColour = &DrawingState::gencol,
                              .anyDirection = &kAcGeneratorTable};
constexpr Symbol kDcGenerator{.title = "This draws a DC GENERATOR",
                              .askFlag = &DrawingState::askgen,
                              .penColour = &DrawingState::gencol,
                              .anyDirection = &kDcGeneratorTable};
constexpr Symbol kAcMotor{.title = "This draws an AC MOTOR",
                          .askFlag = &DrawingState::askmot,
                          .penColour = &DrawingState::motcol,
                          .anyDirection = &kAcMotorTable};
constexpr Symbol kDcMotor{.title = "This draws a DC MOTOR",
                          .askFlag = &DrawingState::askmot,
                          .penColour = &DrawingState::motcol,
                          .anyDirection = &kDcMotorTable};
constexpr Symbol kArmature{.title = "This draws an ARMATURE",
                           .askFlag = &DrawingState::askarm,
                           .penColour = &DrawingState::armcol,
                           .anyDirection = &kArmatureTable};

}  // namespace symbols::electrical

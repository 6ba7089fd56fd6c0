#pragma once

#include "symbols/geometry.h"

// The rotating machines: a round body between two brush brackets, hanging below the current
// point whatever the drawing direction, with its lettering. Each moves the point down past the
// lower bracket, so that the wire runs on from there.
namespace symbols::electrical {

extern const Symbol kAcGenerator;
extern const Symbol kDcGenerator;
extern const Symbol kAcMotor;
extern const Symbol kDcMotor;
extern const Symbol kArmature;

}  // namespace symbols::electrical

#pragma once

#include "symbols/geometry.h"

// The operational amplifier: a triangle facing right whatever the drawing direction, the
// inverting input above the non-inverting one, the point moved to the end of the output lead.
namespace symbols::electronic {

extern const Symbol kOpamp;

}  // namespace symbols::electronic

#pragma once

#include "symbols/geometry.h"

// EX-OR and EX-NOR: the OR outline with a second back curve behind it. They always face right,
// draw whatever the direction, and leave the marker where it is.
namespace symbols::electronic {

extern const Symbol kExorGate;
extern const Symbol kExnorGate;

}  // namespace symbols::electronic

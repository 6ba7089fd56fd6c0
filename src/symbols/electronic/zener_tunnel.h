#pragma once

#include "symbols/geometry.h"

// Two diodes that ignore the drawing direction.
namespace symbols::electronic {

// Always pointing right, with the zener wings on its bar; moves the current point 230 right.
extern const Symbol kZenerDiode;
// Always pointing down inside a round envelope that hangs from the current point; moves the
// current point 620 down, 20 below the envelope.
extern const Symbol kTunnelDiode;

}  // namespace symbols::electronic

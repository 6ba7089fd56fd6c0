#pragma once

#include "symbols/geometry.h"

// The field winding: a coil running to the right between two leads, marked "F" and "FF",
// whatever the drawing direction. The point moves on to the end of the right lead.
namespace symbols::electrical {

extern const Symbol kFieldWinding;

}  // namespace symbols::electrical

#pragma once

#include "symbols/geometry.h"

// The DIAC and the UJT, counted with the thyristors: they hang downwards from the current point
// whatever the drawing direction, draw in the pen colour of the moment and leave the marker.
namespace symbols::electronic {

extern const Symbol kDiac;
extern const Symbol kUjt;

}  // namespace symbols::electronic

#pragma once

#include "symbols/geometry.h"

// The transformers: two upright windings with the core between them, drawn below and to the
// right of the current point whatever the drawing direction. The point stays where it was, at
// the upper end of the primary lead.
namespace symbols::electrical {

extern const Symbol kSinglePhaseTransformer;
extern const Symbol kCenterTappedTransformer;

}  // namespace symbols::electrical

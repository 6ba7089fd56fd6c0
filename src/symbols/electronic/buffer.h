#pragma once

#include "symbols/geometry.h"

// The buffer: a plain triangle pointing in the drawing direction, in the buffer's colour.
namespace symbols::electronic {

extern const Symbol kBuffer;

}  // namespace symbols::electronic

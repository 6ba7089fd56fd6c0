#pragma once

#include "symbols/geometry.h"

// The inverter: a triangle with a bubble at its apex, the one gate drawn in all four directions.
namespace symbols::electronic {

extern const Symbol kNotGate;

}  // namespace symbols::electronic

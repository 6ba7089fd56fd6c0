#pragma once

#include "symbols/geometry.h"

// The N- and P-channel junction field-effect transistors: asked under askjfet, drawn in
// transcol hanging down from the point whatever the direction; the point ends 1660 below, the
// marker stays where it was.
namespace symbols::electronic {

extern const Symbol kNChannelJfet;
extern const Symbol kPChannelJfet;

}  // namespace symbols::electronic

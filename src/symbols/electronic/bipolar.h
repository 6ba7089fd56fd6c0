#pragma once

#include "symbols/geometry.h"

// The six bipolar transistors, NPN and PNP in common emitter, base and collector. Each asks
// under its family's flag, draws in transcol the same way up whatever the direction, with its
// ground mark below, and leaves the point and the marker where the next part joins.
namespace symbols::electronic {

extern const Symbol kNpnCommonEmitter;
extern const Symbol kNpnCommonBase;
extern const Symbol kNpnCommonCollector;
extern const Symbol kPnpCommonEmitter;
extern const Symbol kPnpCommonBase;
extern const Symbol kPnpCommonCollector;

}  // namespace symbols::electronic

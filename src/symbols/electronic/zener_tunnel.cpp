#include "symbols/electronic/zener_tunnel.h"

#include "symbols/electronic/diodes.h"

namespace symbols::electronic {

namespace {

// The wings leave the ends of the bar in opposite directions: the upper one right, the lower one
// left. The bar reaches 170 below the axis, 150 above it.
constexpr Step kZener[] = {
    line(0, 150, 0, -150),     line(0, -150, 200, 0),      line(200, 0, 0, 150),
    line(200, -150, 200, 170), line(200, -150, 300, -200), line(200, 170, 100, 220),
};
constexpr Table kZenerTable{kZener, {230, 0}};

// The envelope's top touches the current point. The back edge reaches 110 right of the axis
// but only 100 left of it.
constexpr Step kTunnel[] = {
    line(0, 0, 0, 200),       circle(0, 300, 300),     line(-100, 200, 110, 200),
    line(110, 200, 0, 400),   line(-100, 200, 0, 400), line(-200, 400, 200, 400),
    line(200, 400, 200, 300), line(0, 400, 0, 600),    line(-200, 400, -200, 300),
};
constexpr Table kTunnelTable{kTunnel, {0, 620}};

}  // namespace

constexpr Symbol kZenerDiode = diodeSymbol("This draws a ZENER DIODE", &kZenerTable);
constexpr Symbol kTunnelDiode = diodeSymbol("This draws a TUNNEL DIODE", &kTunnelTable);

}  // namespace symbols::electronic

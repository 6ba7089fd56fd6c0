#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"

namespace model {

using platform::ColourValue;

// The main window's whole drawing state. Every field reads 0 (or empty) until it is first set,
// which is what "unset" means: an unset colour draws black, an unset flag is off.
struct DrawingState {
    // The current point, twips, and the drawing direction: 1 right, 2 left, 3 up, 4 down.
    double x = 0;
    double y = 0;
    int dirn = 0;

    // Modes and tools.
    int erasing = 0;
    int linemode = 0;
    int rectmode = 0;
    int pencmode = 0;
    int autojump = 0;
    std::int16_t dragbox = 0;
    int helpshown = 0;
    long blink = 0;

    // Wire and back colour, and the pen colour of each family.
    ColourValue forecol = 0;
    ColourValue backcol = 0;
    ColourValue rescol = 0;
    ColourValue indcol = 0;
    ColourValue capcol = 0;
    ColourValue motcol = 0;
    ColourValue gencol = 0;
    ColourValue transcol = 0;
    ColourValue armcol = 0;
    ColourValue fldcol = 0;
    ColourValue gatecol = 0;
    ColourValue diodecol = 0;
    ColourValue ampcol = 0;
    ColourValue bufcol = 0;

    // Ask flags: 1 = ask the confirmation question before drawing.
    int askmot = 0;
    int askgen = 0;
    int asktrans = 0;
    int askarm = 0;
    int askfld = 0;
    int askpnp = 0;
    int asknpn = 0;
    int askjfet = 0;
    int askthy = 0;
    int askgate = 0;
    int askdiode = 0;
    int askbuf = 0;
    int askamp = 0;

    // Running totals; capac sums the reciprocals of the capacitances.
    double resist = 0;
    double induc = 0;
    double capac = 0;
    double supvolt = 0;
    double supcur = 0;
    double resfreq = 0;

    // Document markers: saved 100 = nothing unsaved, 0 = changed.
    int saved = 0;
    int arrowed = 0;
    QString opentitle;
    QString savetitle;

    // The last mouse-release point.
    double upx = 0;
    double upy = 0;

    // Coil loop counter and the values of the last value entries.
    int turn = 0;
    QString resval;
    QString indval;
    QString capval;
    double svalue = 0;
    double posbat = 0;
    double negbat = 0;
};

}  // namespace model

#pragma once

#include <QTest>

#include "model/drawing_state.h"
#include "platform/surface.h"
#include "support/form1_fixture.h"

// Placing the machines, the field winding and the transformers without their questions.
namespace symbols_testing {

// Where the tests place a symbol: well inside the drawing, clear of its edges.
inline constexpr platform::Point kEntry{3000, 2500};

inline platform::Point fromEntry(double dx, double dy) {
    return {kEntry.x + dx, kEntry.y + dy};
}

// The ask flags of those five families at 0.
inline void askNothing(model::DrawingState& state) {
    state.askmot = state.askgen = state.asktrans = state.askarm = state.askfld = 0;
}

// Runs the routine of a menu item at the point, without its question.
inline void placeAt(testing_support::Form1Fixture& f, const char* item, platform::Point at) {
    askNothing(f.state());
    f.state().x = at.x;
    f.state().y = at.y;
    QVERIFY(f.trigger(item));
}

// Whether any pixel of the area, given in twips from its top-left corner, shows the colour: a
// label's letters are somewhere in the box below its corner.
inline bool colourInArea(const platform::Surface& surface, platform::Point topLeft,
                         platform::Point size, platform::ColourValue colour) {
    for (double dy = 0; dy <= size.y; dy += platform::kTwipsPerPixel)
        for (double dx = 0; dx <= size.x; dx += platform::kTwipsPerPixel)
            if (surface.colourAt({topLeft.x + dx, topLeft.y + dy}) == colour) return true;
    return false;
}

}  // namespace symbols_testing

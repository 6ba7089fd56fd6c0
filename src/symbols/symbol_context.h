#pragma once

#include "model/drawing_state.h"
#include "platform/dialogs.h"
#include "platform/surface.h"

namespace symbols {

// What a symbol routine may touch of the main window: its drawing state, its surface, the modal
// dialogs and the current-point marker. Nothing else of the window is reachable from a symbol.
class SymbolContext {
public:
    virtual ~SymbolContext() = default;
    virtual model::DrawingState& state() = 0;
    virtual platform::Surface& surface() = 0;
    virtual platform::Dialogs& dialogs() = 0;
    // Left edge at x, top at y - 300.
    virtual void moveMarkerToCurrentPoint() = 0;
};

}  // namespace symbols

#pragma once

#include <span>
#include <string_view>

#include "model/drawing_state.h"

namespace shell {

using model::DrawingState;
using platform::ColourValue;

// A group of symbols that share one ask flag and, where it has one, one pen colour.
struct Family {
    const char* name;
    int DrawingState::*askFlag;
    const char* askItem;  // object name of its item in the Ask Confirmation menu
    // nullptr: the family sets no pen colour and draws in whatever pen colour the surface has.
    ColourValue DrawingState::*penColour;
    const char* colourItem;  // object name of its item in the Components Color menu
};

// Symbols that never ask; some of them have a pen colour of their own.
struct NeverAskingGroup {
    const char* name;
    ColourValue DrawingState::*penColour;  // nullptr: none
    const char* colourItem;                // nullptr: no Components Color item
};

// The thirteen asking families, motors first and op-amp last.
std::span<const Family> families();
std::span<const NeverAskingGroup> neverAskingGroups();

// The ask flag that an Ask Confirmation item toggles; nullptr for any other name.
int DrawingState::*askFlagOfItem(std::string_view askItem);

}  // namespace shell

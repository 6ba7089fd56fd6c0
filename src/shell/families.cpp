/*
 * Ties groups of symbols to their ask flags, pen colours and menu items. The rows hold pointers to
 * DrawingState members, not values, so a caller applies them to its own state object. Form_Load
 * does this to set each ask flag to 1, and it dereferences the action named by askItem, so that
 * name must exist.
 */
#include "shell/families.h"

namespace shell {

namespace {

using S = DrawingState;

// transcol serves the transformers and all three transistor families: one colour choice
// colours them all.
constexpr Family kFamilies[] = {
    {"motors", &S::askmot, "m", &S::motcol, "motorcolor"},
    {"generators", &S::askgen, "g", &S::gencol, "generatorcolor"},
    {"transformers", &S::asktrans, "tr", &S::transcol, "transformercolor"},
    {"armature", &S::askarm, "aar", &S::armcol, "ar"},
    {"field", &S::askfld, "f", &S::fldcol, "field1"},
    {"PNP transistors", &S::askpnp, "pnpt", &S::transcol, "transistorcolor"},
    {"NPN transistors", &S::asknpn, "npnt", &S::transcol, "transistorcolor"},
    {"JFETs", &S::askjfet, "jfett", &S::transcol, "transistorcolor"},
    {"thyristors", &S::askthy, "thy", nullptr, "Thyristorscolor"},
    {"gates", &S::askgate, "gg", &S::gatecol, "gatescolor"},
    {"diodes", &S::askdiode, "dii", &S::diodecol, "diodescolor"},
    {"buffer", &S::askbuf, "buffer1", &S::bufcol, "buffercolor"},
    {"op-amp", &S::askamp, "opamp1", &S::ampcol, "opampcolor"},
};

// A missing pen colour does not imply a missing menu item: battery and supply still names
// batterycolor.
constexpr NeverAskingGroup kNeverAsking[] = {
    {"resistor", &S::rescol, "resistancecolor"},   {"inductor", &S::indcol, "inductancecolor"},
    {"capacitor", &S::capcol, "capacitancecolor"}, {"battery and supply", nullptr, "batterycolor"},
    {"ground and jumper", nullptr, nullptr},
};

}  // namespace

std::span<const Family> families() {
    return kFamilies;
}
std::span<const NeverAskingGroup> neverAskingGroups() {
    return kNeverAsking;
}

int DrawingState::*askFlagOfItem(std::string_view askItem) {
    // Compares the text of askItem only: "tr" yields asktrans, while the family name
    // "transformers" yields nullptr.
    for (const Family& family : kFamilies)
        if (family.askItem == askItem) return family.askFlag;
    return nullptr;
}

}  // namespace shell

#include "symbols/electronic/bipolar.h"

namespace symbols::electronic {

namespace {

using model::DrawingState;

// Common emitter and common collector: the point enters on the vertical base bar, the upper
// lead rises to the right and the lower one falls to the right, its end hanging the long lead
// down to the ground mark. They differ in the labels and in which lead carries the arrow.
constexpr Step kUprightBase[] = {
    circle(150, -25, 300),
    line(0, 180, 0, -230),
    label(-350, -200, " b"),
};
constexpr Step kUprightLeads[] = {
    line(0, -80, 420, -200),
    line(0, 100, 300, 200),
};
// The bars are not centred on the lead at 300.
constexpr Step kUprightGround[] = {
    line(300, 200, 300, 1100),  line(400, 1100, 150, 1100), line(370, 1150, 200, 1150),
    line(330, 1200, 250, 1200), line(300, 1250, 330, 1250),
};

constexpr auto kNpnCommonEmitterSteps = joined(
    kUprightBase, {label(80, -330, " c")}, kUprightLeads,
    {label(270, 0, "e"), line(250, 170, 200, 100), line(250, 170, 150, 220)}, kUprightGround);
constexpr auto kPnpCommonEmitterSteps = joined(
    kUprightBase, {label(80, -330, " c")}, kUprightLeads,
    {label(270, 0, "e"), line(200, 170, 250, 100), line(200, 170, 250, 250)}, kUprightGround);
constexpr auto kCommonCollectorSteps = joined(
    kUprightBase, {label(420, -400, " e"), line(150, -170, 300, -170), line(300, -170, 250, -50)},
    kUprightLeads, {label(270, 0, "c")}, kUprightGround);

// Common base: the point enters at the emitter's outer end; both leads meet the horizontal
// base bar at one point, from which the long lead hangs. The bar and its ground mark are
// centred on 350, 10 right of that point.
constexpr Step kFlatBody[] = {
    circle(350, 75, 350),
    label(20, -130, " e"),
};
constexpr Step kFlatLeads[] = {
    line(0, 0, 340, 250),
    label(340, 250, " b"),
    line(340, 250, 700, 0),
    label(450, -130, " c"),
};
constexpr Step kFlatGround[] = {
    line(120, 250, 580, 250),   line(340, 250, 340, 1300),  line(200, 1300, 500, 1300),
    line(250, 1350, 450, 1350), line(300, 1400, 400, 1400), line(320, 1450, 380, 1450),
};

constexpr auto kNpnCommonBaseSteps = joined(
    kFlatBody, {line(130, 100, 130, 180), line(130, 100, 250, 100)}, kFlatLeads, kFlatGround);
constexpr auto kPnpCommonBaseSteps = joined(
    kFlatBody, kFlatLeads, {line(570, 100, 570, 180), line(570, 100, 450, 100)}, kFlatGround);

// Common emitter and collector end 10 right of the upper lead's end, common base at the
// collector's end.
constexpr Offset kUprightEnd{430, -200};
constexpr Offset kFlatEnd{700, 0};

constexpr Table kNpnCommonEmitterTable{kNpnCommonEmitterSteps, kUprightEnd};
constexpr Table kPnpCommonEmitterTable{kPnpCommonEmitterSteps, kUprightEnd};
constexpr Table kCommonCollectorTable{kCommonCollectorSteps, kUprightEnd};
constexpr Table kNpnCommonBaseTable{kNpnCommonBaseSteps, kFlatEnd};
constexpr Table kPnpCommonBaseTable{kPnpCommonBaseSteps, kFlatEnd};

constexpr Symbol transistor(const char* title, AskFlag family, const Table& table) {
    return {.title = title,
            .askFlag = family,
            .penColour = &DrawingState::transcol,
            .anyDirection = &table,
            .movesMarker = true};
}

constexpr AskFlag kNpn = &DrawingState::asknpn;
constexpr AskFlag kPnp = &DrawingState::askpnp;

}  // namespace

constexpr Symbol kNpnCommonEmitter =
    transistor("This draws an NPN COMMON EMITTER", kNpn, kNpnCommonEmitterTable);
constexpr Symbol kNpnCommonBase =
    transistor("This draws an NPN COMMON BASE", kNpn, kNpnCommonBaseTable);
constexpr Symbol kNpnCommonCollector =
    transistor("This draws an NPN COMMON COLLECTOR", kNpn, kCommonCollectorTable);
constexpr Symbol kPnpCommonEmitter =
    transistor("This draws an PNP COMMON EMITTER", kPnp, kPnpCommonEmitterTable);
constexpr Symbol kPnpCommonBase =
    transistor("This draws an PNP COMMON BASE", kPnp, kPnpCommonBaseTable);
// Drawn exactly like the NPN one.
constexpr Symbol kPnpCommonCollector =
    transistor("This draws an PNP COMMON COLLECTOR", kPnp, kCommonCollectorTable);

}  // namespace symbols::electronic

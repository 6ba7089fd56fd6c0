// The arrow keys: each press sets the direction and draws one wire segment from the current
// point, after looking ahead for a crossing wire that may call for a jumper.
#include <algorithm>
#include <array>
#include <span>

#include "shell/form1.h"

namespace shell {

namespace {

struct ArrowKey {
    int keyCode;
    int dirn;
    platform::Point unit;  // one twip in the drawing direction
    double lookAhead;      // how far ahead the crossing wire is looked for
    double markerOffset;   // the marker's left edge from the new x
};

// The virtual-key codes of the arrow keys (see CanvasWidget::keyCodeOf).
constexpr ArrowKey kArrowKeys[] = {
    {37, 2, {-1, 0}, 110, 0},
    {39, 1, {1, 0}, 110, 0},
    {38, 3, {0, -1}, 100, -100},
    {40, 4, {0, 1}, 100, 100},
};

// Shift, Ctrl, Alt (AltGr too), Caps Lock, the two Windows keys, Num Lock and Scroll Lock: held
// or switched on their own they change nothing, so they leave the drawing as saved as it was.
constexpr int kModifierAndLockKeys[] = {16, 17, 18, 20, 91, 92, 144, 145};

// A segment is five small circles 10 twips apart; the point then moves 50 on, so that
// consecutive segments overlap and join.
constexpr double kCircleRadius = 10;
constexpr double kCircleSpacing = 10;
constexpr int kCircleCount = 5;
constexpr double kSegmentLength = 50;

const ArrowKey* arrowKeyOf(int keyCode) {
    for (const ArrowKey& key : std::span(kArrowKeys))
        if (key.keyCode == keyCode) return &key;
    return nullptr;
}

platform::Point along(platform::Point from, platform::Point unit, double distance) {
    return {from.x + unit.x * distance, from.y + unit.y * distance};
}

// How many wires of the colour this step brings into reach: the stretch of the look-ahead line
// that ends at the look-ahead point and is one step long, so that the steps of a straight wire
// examine every pixel ahead once. A wire counts where the reading enters its colour; the pixel
// before the stretch is read too, so that a wire the last step already reached is not counted
// again, nor the wire being drawn when the key turns back along it.
int wiresComingIntoReach(const platform::Surface& surface, platform::Point from,
                         const ArrowKey& key, platform::ColourValue colour) {
    const std::vector<platform::ColourValue> colours =
        surface.coloursAlong(along(from, key.unit, key.lookAhead - kSegmentLength),
                             along(from, key.unit, key.lookAhead));
    int wires = 0;
    for (std::size_t i = 1; i < colours.size(); ++i)
        if (colours[i] == colour && colours[i - 1] != colour) ++wires;
    return wires;
}

}  // namespace

void Form1::Form_KeyDown(int keyCode, int) {
    if (std::ranges::find(kModifierAndLockKeys, keyCode) != std::end(kModifierAndLockKeys)) return;
    state_.saved = 0;
    const ArrowKey* key = arrowKeyOf(keyCode);
    if (!key) return;
    state_.dirn = key->dirn;
    state_.arrowed = 1;
    // In erase mode the arrows only turn the direction.
    if (state_.erasing != 0) return;

    surface_.setPenColour(state_.forecol);
    if (state_.autojump == 1) {
        const int crossings =
            wiresComingIntoReach(surface_, {state_.x, state_.y}, *key, state_.forecol);
        // One hop carries the wire over everything this step reaches.
        for (int i = 0; i < crossings; ++i)
            if (dialogs_.messageBox(" Do you want to draw a JUMPER ?",
                                    platform::buttons::kYesNoQuestion,
                                    "POINT (or) LINE AHEAD...") == platform::answer::kYes) {
                jumper_Click();
                break;
            }
    }

    const platform::Point start{state_.x, state_.y};
    std::array<platform::Point, kCircleCount> centres;
    for (int i = 0; i < kCircleCount; ++i) centres[i] = along(start, key->unit, i * kCircleSpacing);
    surface_.circles(centres, kCircleRadius);
    const platform::Point next = along(start, key->unit, kSegmentLength);
    state_.x = next.x;
    state_.y = next.y;
    state_.saved = 0;
    placeMarkerAbove(state_.x + key->markerOffset, state_.y);
}

}  // namespace shell

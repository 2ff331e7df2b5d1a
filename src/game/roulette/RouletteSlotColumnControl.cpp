/*
 * Turns a strip of numbered cells using six reused cell objects. Update adds the motion's distance
 * to the scroll at the start of the spin, and Layout derives from the scroll which numbers are
 * needed, raises OnFill for new ones and places them. Awake must come first, since it creates the
 * cells and finds the viewport. SpinningEnded is raised last, when the reel is already at rest.
 */
#include "game/roulette/RouletteSlotColumnControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateError.h"
#include "engine/ui/RectTransform.h"
#include "game/roulette/RouletteSlotControl.h"

namespace game {

void RouletteSlotColumnControl::BindProperties(engine::PropertyBinder& binder) {
    binder.TemplateRef("slotTemplate", slotTemplate);
    binder.Value("slotCounts", slotCounts);
    binder.Value("speed", speed);
}

void RouletteSlotColumnControl::Awake() {
    // At a speed of 24 the wind-up takes 24 * 0.18 / 2 = 2.16 cells and the slow-down 5, together
    // 7.16.
    if (slotCounts < 8) {
        throw std::invalid_argument("A reel turns at least 8 cells per spin, not " +
                                    std::to_string(slotCounts));
    }
    motion = RouletteReelMotion(slotCounts, speed);
    viewport = engine::RectTransform::Of(GetNode());
    for (int i = 0; i < CellCount; ++i) {
        cells[i] = &GetScene().Instantiate<RouletteSlotControl>(*slotTemplate, &GetNode());
        // No cell has the number -1, so the first Layout dresses them all.
        cellNumbers[i] = -1;
    }
}

float RouletteSlotColumnControl::SlotHeight() const {
    return viewport->Size().y / VisibleSlotsCount;
}

// During a spin this is already the number that will stop on the line: from scroll 0 with 24 cells
// it gives 25.
int RouletteSlotColumnControl::RestingSlotIndex() const {
    return 1 + static_cast<int>(std::lround(spinStartScroll + (isSpinning ? slotCounts : 0)));
}

// Null while the resting number has not yet been given to its cell object, as early in a spin.
RouletteSlotControl* RouletteSlotColumnControl::RestingSlot() const {
    const int number = RestingSlotIndex();
    return cellNumbers[number % CellCount] == number ? cells[number % CellCount] : nullptr;
}

void RouletteSlotColumnControl::StartSpinning() {
    if (isSpinning) return;
    isSpinning = true;
    spinTime = 0;
    spinStartScroll = scroll;
}

void RouletteSlotColumnControl::Refill() { Layout(true); }

void RouletteSlotColumnControl::Update() {
    if (!isSpinning) {
        if (needLayout) Layout(false);
        return;
    }
    spinTime += GetScene().GetTime().DeltaTime();
    const double before = scroll;
    scroll = spinStartScroll + motion.Distance(spinTime);
    // A symbol passes when the scroll crosses a half: from 3.4 to 5.6 gives 6 - 3 = 3 events. The
    // swing past the stop, 5/27 of a cell, is too short to add one.
    const double passed = std::floor(scroll + 0.5) - std::floor(before + 0.5);
    for (int i = 0; i < passed; ++i) SymbolPassed.Raise();
    const bool stopped = spinTime >= motion.Duration();
    const float factor = stopped ? 0 : motion.SpeedFactor(spinTime);
    for (RouletteSlotControl* cell : cells) cell->SetSpeedEffectFactor(factor);
    Layout(false);
    if (stopped) {
        // All state is settled before the event, so a handler may start the next spin. Moving
        // spinStartScroll along keeps RestingSlotIndex unchanged as isSpinning turns false.
        isSpinning = false;
        scroll = spinStartScroll + slotCounts;
        spinStartScroll = scroll;
        SpinningEnded.Raise();
    }
}

void RouletteSlotColumnControl::Layout(bool redressAll) {
    const float height = SlotHeight();
    // Before the window's first layout the reel has no size yet: dress now, place later.
    needLayout = height <= 0;
    const float width = viewport->Size().x;
    const float halfView = height * VisibleSlotsCount / 2;
    // Numbers from one below the lowest visible cell to one above the highest.
    const int lowest = std::max(0, static_cast<int>(std::floor(scroll)) - 1);
    // Six consecutive numbers have six different remainders, so no two share an object. At scroll
    // 24 they are 23 to 28, of which 24 to 26 are visible.
    for (int number = lowest; number < lowest + CellCount; ++number) {
        const int slot = number % CellCount;
        RouletteSlotControl& cell = *cells[slot];
        if (cellNumbers[slot] != number || redressAll) {
            // Stored before the event, so that RestingSlot is right if the handler asks for it.
            cellNumbers[slot] = number;
            OnFill.Raise(number, cell);
        }
        if (needLayout) continue;
        // The cell numbered scroll + 1 gets y = 0, the pay line; a growing scroll moves the cells
        // down.
        const float y = static_cast<float>((number - 1 - scroll) * height);
        cell.Rect().SetSizeDelta({width, height});
        cell.Rect().SetAnchoredPosition({0, y});
        cell.SetDrumPosition(std::abs(y) / halfView);
    }
}

}  // namespace game

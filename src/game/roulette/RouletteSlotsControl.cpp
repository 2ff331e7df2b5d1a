/*
 * Runs the reels as one machine. StartSpinning resets the clock, and Update starts each reel when
 * its turn comes. Awake subscribes to the reels' events, which come back as ticks, stop effects,
 * fill requests with the reel index added, and finally the end callback. Sounds and vibration are
 * optional and checked for null before use.
 */
#include "game/roulette/RouletteSlotsControl.h"

#include "engine/core/Time.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/roulette/IRouletteSounds.h"
#include "game/roulette/RouletteSlotColumnControl.h"
#include "game/services/IVibration.h"

namespace game {

namespace {
// Ticks of several reels closer together than this merge into one.
constexpr float MinTickInterval = 0.035f;
}  // namespace

void RouletteSlotsControl::BindProperties(engine::PropertyBinder& binder) {
    binder.References("slotColumns", slotColumns);
    binder.Value("startInterval", startInterval);
}

void RouletteSlotsControl::Awake() {
    // Each handler captures its reel index by value. The subscriptions are kept in a member so
    // that they last beyond this method.
    for (int i = 0; i < ColumnsCount(); ++i) {
        RouletteSlotColumnControl& column = *slotColumns[i];
        subscriptions.push_back(column.SpinningEnded.Subscribe([this, i] { ColumnStopped(i); }));
        subscriptions.push_back(column.SymbolPassed.Subscribe([this] {
            if (sounds == nullptr || sinceTick < MinTickInterval) return;
            // The timer is shared by all reels, so a tick from one also holds back the others.
            sinceTick = 0;
            sounds->PlaySlotTick();
        }));
        subscriptions.push_back(
            column.OnFill.Subscribe([this, i](int slotIndex, RouletteSlotControl& cell) {
                OnFill.Raise(i, slotIndex, cell);
            }));
    }
}

// An index outside the row throws std::out_of_range.
int RouletteSlotsControl::GetColumnSpinningOffsetIndex(int index) const {
    return slotColumns.at(index)->SpinningOffsetSlotsCount();
}

void RouletteSlotsControl::StartSpinning(std::function<void()> spinningEnded) {
    spinningEndedCallback = std::move(spinningEnded);
    columnsStarted = 0;
    sinceStart = 0;
    if (sounds != nullptr) sounds->PlaySpinStart();
    // The first reel goes at once, the others on the following frames.
    Update();
}

void RouletteSlotsControl::Refill() {
    for (RouletteSlotColumnControl* column : slotColumns) column->Refill();
}

void RouletteSlotsControl::Update() {
    sinceTick += GetScene().GetTime().DeltaTime();
    // A negative sinceStart means no reel is waiting to start.
    if (sinceStart < 0) return;
    // With an interval of 0.12 the reels start at 0, 0.12 and 0.24 seconds. The loop lets one long
    // frame start several that are due.
    while (columnsStarted < ColumnsCount() && sinceStart >= columnsStarted * startInterval)
        slotColumns[columnsStarted++]->StartSpinning();
    if (columnsStarted == ColumnsCount()) {
        sinceStart = -1;
        return;
    }
    sinceStart += GetScene().GetTime().DeltaTime();
}

// Every reel's stop is heard and felt, but only the highest index goes on to end the spin.
void RouletteSlotsControl::ColumnStopped(int index) {
    if (sounds != nullptr) sounds->PlaySlotStop();
    if (vibration != nullptr) vibration->SlotVibration();
    if (index != ColumnsCount() - 1) return;
    // The last reel of the row ends the spin, whichever reel stops last in time.
    std::function<void()> ended = std::move(spinningEndedCallback);
    // The member is cleared before the call, so the callback can start another spin and its new
    // callback is not wiped out.
    spinningEndedCallback = nullptr;
    if (ended) ended();
}

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace game {

class IRouletteSounds;
class IVibration;
class RouletteSlotColumnControl;
class RouletteSlotControl;

// The reels of the slot machine, left to right (the index is the reel of the result). A spin
// starts them one shortly after another; each stop knocks (and pulses the phone), every symbol that
// passes the pay line ticks, and the last reel's stop ends the spin.
class RouletteSlotsControl final : public engine::Component {
public:
    // (reel index, cell number, cell): a reel asks for the picture of a new cell.
    engine::Event<int, int, RouletteSlotControl&> OnFill;

    int ColumnsCount() const { return static_cast<int>(slotColumns.size()); }
    RouletteSlotColumnControl& Column(int index) const { return *slotColumns.at(index); }
    int GetColumnSpinningOffsetIndex(int index) const;

    void SetSounds(IRouletteSounds* sounds) { this->sounds = sounds; }
    void SetVibration(IVibration* vibration) { this->vibration = vibration; }
    // Starts the reels; `spinningEnded` is called once, when the last reel stops.
    void StartSpinning(std::function<void()> spinningEnded);
    // Every reel dresses its cells again.
    void Refill();

    // "slotColumns" (the reels, left to right), "startInterval" (seconds between two reels'
    // starts).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ColumnStopped(int index);

    std::vector<RouletteSlotColumnControl*> slotColumns;
    float startInterval = 0.12f;
    IRouletteSounds* sounds = nullptr;
    IVibration* vibration = nullptr;
    std::function<void()> spinningEndedCallback;
    std::vector<engine::Subscription> subscriptions;
    float sinceStart = -1;  // seconds since StartSpinning while reels are still to start
    int columnsStarted = 0;
    float sinceTick = 1;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/core/ITimeProvider.h"
#include "game/data/BoosterTypes.h"
#include "game/foundation/TimeSpanNotifyProperty.h"
#include "game/states/BoosterState.h"

namespace game {

// Turns one booster's saved end time into a live "time left" on the in-game clock, stepped once
// per frame by the universe, and extends the booster when more time is bought or won.
class BoosterController final {
public:
    BoosterController(BoosterTypes type, BoosterState& state, const ITimeProvider& timeProvider);
    BoosterController(const BoosterController&) = delete;
    BoosterController& operator=(const BoosterController&) = delete;

    BoosterTypes Type() const { return type; }
    // Zero until the first UpdateProcess; then the end time minus the in-game time, or zero.
    const INotifyPropertyReadOnly<TimeSpan>& TimeLeft() const { return timeLeft; }
    bool TimeLeftMoreThenZero() const { return timeLeft.Value() > TimeSpan::Zero(); }
    // Whole seconds (truncated) from the in-game time to the saved end time, zero when it has
    // passed. Read straight from the saved state, so it is right before the first step too.
    std::int64_t WholeSecondsLeft() const;

    void UpdateProcess();
    // An expired booster runs `span` from now; a running one runs `span` longer. The caller saves.
    void AppendTime(TimeSpan span);

private:
    BoosterTypes type;
    BoosterState& state;
    const ITimeProvider& timeProvider;
    TimeSpanNotifyProperty timeLeft;
};

}  // namespace game

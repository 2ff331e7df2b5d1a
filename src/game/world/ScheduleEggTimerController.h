#pragma once

#include <deque>

#include "game/world/EggTimerBase.h"
#include "game/world/ScheduleSpawnInfo.h"

namespace game {

// A one-shot burst of eggs at set fractions of the interval, used when a planet is first opened
// and when the merge tutorial ends. A factor lower than the one before it starts the next pass
// of the interval. Eggs for which the field has no room are dropped, not deferred. When the
// last point has been laid it raises ScheduleIsEmpty once and the planet replaces it with the
// ordinary timer.
class ScheduleEggTimerController final : public EggTimerBase {
public:
    engine::Event<> ScheduleIsEmpty;

    explicit ScheduleEggTimerController(const ITimeProvider& timeProvider);

    // Appends a point; the first point of an empty schedule starts the clock at the in-game time.
    void ScheduleEggSpawn(float factor, int count);
    void Update() override;

private:
    std::deque<ScheduleSpawnInfo> spawnQueue;
};

}  // namespace game

/*
 * Releases eggs from a queue whose entries pair a point in the spawn interval, given as a fraction
 * of it, with an egg count.
 */
#include "game/world/ScheduleEggTimerController.h"

#include <cmath>

namespace game {

ScheduleEggTimerController::ScheduleEggTimerController(const ITimeProvider& timeProvider)
    : EggTimerBase(timeProvider) {}

void ScheduleEggTimerController::ScheduleEggSpawn(float factor, int count) {
    if (spawnQueue.empty()) SetLastSpawnTime(Clock().Time());
    spawnQueue.push_back({factor, count});
}

void ScheduleEggTimerController::Update() {
    if (spawnQueue.empty()) return;

    const float elapsed = ElapsedSeconds();
    float progress = elapsed / SpawnInterval();
    float previousFactor = 0;
    while (!spawnQueue.empty()) {
        const ScheduleSpawnInfo entry = spawnQueue.front();
        // A factor lower than the one before it belongs to the next interval: with a 10 s
        // interval, 12.5 s elapsed and factors 0.8 then 0.2, progress drops from 1.25 to 0.25 and
        // both are due.
        if (previousFactor > entry.Factor) progress -= 1;
        if (progress < entry.Factor) break;
        for (int egg = 0; egg < entry.Count; ++egg) {
            // Asked anew for each egg, as a spawn may change the answer; a refused egg is dropped
            // with its entry.
            if (CanSpawnProvider() != nullptr && CanSpawnProvider()->CanSpawnUnit().Value()) {
                SpawnedEgg().Raise();
            }
        }
        spawnQueue.pop_front();
        previousFactor = entry.Factor;
    }

    // Only whole intervals move the start, so the next pass keeps its fraction.
    const float passes = std::trunc(elapsed / SpawnInterval());
    // The finite check keeps a zero interval from corrupting the start time.
    if (passes > 0 && std::isfinite(passes)) {
        SetLastSpawnTime(LastSpawnTime() +
                         TimeSpan::FromSecondsF(static_cast<double>(passes) * SpawnInterval()));
    }

    // Last: the planet answers by replacing (and destroying) this timer.
    if (spawnQueue.empty()) ScheduleIsEmpty.Raise();
}

}  // namespace game

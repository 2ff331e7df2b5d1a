/*
 * Derives the countdown from the clock and the last egg's time on each call, so no running counter
 * needs stepping.
 */
#include "game/world/EggTimerBase.h"

#include <algorithm>

namespace game {

EggTimerBase::EggTimerBase(const ITimeProvider& timeProvider) : timeProvider(timeProvider) {}

bool EggTimerBase::IsFull() const { return !FieldHasRoom(); }

float EggTimerBase::TimeToSpawn() const {
    const float left = spawnInterval - ElapsedSeconds();
    // With an interval of 10, 14 elapsed seconds give 0, and -3 give 10.
    return std::max(0.0f, std::min(left, spawnInterval));
}

float EggTimerBase::ElapsedSeconds() const {
    return static_cast<float>((timeProvider.Time() - lastSpawnTime).TotalSeconds());
}

bool EggTimerBase::FieldHasRoom() const {
    return canSpawnProvider == nullptr || canSpawnProvider->CanSpawnUnit().Value();
}

}  // namespace game

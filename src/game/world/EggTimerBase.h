#pragma once

#include "game/core/ITimeProvider.h"
#include "game/world/IEggTimer.h"

namespace game {

// What the ordinary and the schedule egg timers share: the interval, the field they ask for
// room, the moment of the last egg and the countdown computed from it on the in-game clock.
class EggTimerBase : public IEggTimer {
public:
    explicit EggTimerBase(const ITimeProvider& timeProvider);

    bool IsFull() const override;
    float TimeToSpawn() const override;
    float SpawnInterval() const override { return spawnInterval; }
    bool WaitsForPlayer() const override { return false; }
    void SetSpawnInterval(float seconds) override { spawnInterval = seconds; }
    ICanSpawnProvider* CanSpawnProvider() const override { return canSpawnProvider; }
    void SetCanSpawnProvider(ICanSpawnProvider* provider) override { canSpawnProvider = provider; }
    DateTime LastSpawnTime() const override { return lastSpawnTime; }
    void SetLastSpawnTime(DateTime time) override { lastSpawnTime = time; }
    engine::Event<>& SpawnedEgg() override { return spawnedEgg; }

protected:
    // In-game seconds since the last egg, in single precision.
    float ElapsedSeconds() const;
    bool FieldHasRoom() const;
    const ITimeProvider& Clock() const { return timeProvider; }

private:
    const ITimeProvider& timeProvider;
    ICanSpawnProvider* canSpawnProvider = nullptr;
    DateTime lastSpawnTime;
    float spawnInterval = 0;
    engine::Event<> spawnedEgg;
};

}  // namespace game

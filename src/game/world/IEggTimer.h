#pragma once

#include "engine/core/Event.h"
#include "game/foundation/DateTime.h"
#include "game/world/ICanSpawnProvider.h"
#include "game/world/IEggTimerView.h"

namespace game {

// A planet's active egg timer: stepped once per frame, it raises SpawnedEgg whenever an egg is
// due, and the planet then lays the egg on its first era.
class IEggTimer : public IEggTimerView {
public:
    virtual void SetSpawnInterval(float seconds) = 0;
    virtual ICanSpawnProvider* CanSpawnProvider() const = 0;
    virtual void SetCanSpawnProvider(ICanSpawnProvider* provider) = 0;  // nullptr: none
    virtual DateTime LastSpawnTime() const = 0;
    virtual void SetLastSpawnTime(DateTime time) = 0;
    virtual void Update() = 0;
    virtual engine::Event<>& SpawnedEgg() = 0;
};

}  // namespace game

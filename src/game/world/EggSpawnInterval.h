#pragma once

#include "game/data/PlanetData.h"

namespace game {

class IBoosterControllersProvider;

// The seconds between a planet's eggs: its default interval until the egg timer upgrade is
// bought, then the bought level's target time; half of it while the birth-rate booster runs.
class EggSpawnInterval final {
public:
    EggSpawnInterval() = delete;

    // A saved level beyond the authored ones keeps the last level's time.
    static float Get(const PlanetData& planet, int eggTimerUpgradeLevel,
                     const IBoosterControllersProvider& boosters);
};

}  // namespace game

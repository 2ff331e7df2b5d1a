/*
 * Works out a planet's egg interval in seconds from its default, the timer upgrade and the
 * birthrate booster.
 */
#include "game/world/EggSpawnInterval.h"

#include <algorithm>

#include "game/economy/IBoosterControllersProvider.h"

namespace game {

float EggSpawnInterval::Get(const PlanetData& planet, int eggTimerUpgradeLevel,
                            const IBoosterControllersProvider& boosters) {
    const auto& levels = planet.EggTimerUpgradeData().UpgradeLevels();
    int seconds = planet.DefaultEggTimerInterval();
    if (eggTimerUpgradeLevel >= 0 && !levels.empty()) {
        // A level past the last record uses the last: with 5 records, level 7 reads index 4.
        const std::size_t level =
            std::min(static_cast<std::size_t>(eggTimerUpgradeLevel), levels.size() - 1);
        seconds = levels[level].TargetTime();
    }
    const bool boosted =
        boosters.GetBoosterController(BoosterTypes::BirthrateBoost_x2).TimeLeftMoreThenZero();
    // Halved as a float, so 5 seconds become 2.5.
    return boosted ? static_cast<float>(seconds) / 2 : static_cast<float>(seconds);
}

}  // namespace game

/*
 * Checks the seconds between eggs for a planet: its default or the value of the bought level,
 * halved while the birth rate booster runs.
 */
#include <gtest/gtest.h>

#include "game/economy/EconomyTestDoubles.h"
#include "game/world/EggSpawnInterval.h"

namespace game {
namespace {

TEST(EggSpawnIntervalTest, DefaultOrBoughtLevelAndHalvedByTheBirthRateBooster) {
    testing::ManualTimeProvider time;
    GameStates states;
    testing::BoosterSet boosters(states, time);
    const PlanetData planet = testing::MakePlanetData(1, 1, 1, {8, 6, 4}, 10);

    struct Case {
        int level;
        float seconds;
    };
    // Level -1 means not bought and takes the default 10. Level 5 lies past the three authored
    // values and stays at the last one, 4.
    const Case cases[] = {{-1, 10}, {0, 8}, {2, 4}, {5, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(EggSpawnInterval::Get(planet, c.level, boosters), c.seconds) << c.level;
    }
    boosters.GetBoosterController(BoosterTypes::BirthrateBoost_x2)
        .AppendTime(TimeSpan::FromMinutes(1));
    // A booster reports time left only once stepped.
    boosters.UpdateProcess();
    EXPECT_EQ(EggSpawnInterval::Get(planet, -1, boosters), 5.0f);
    EXPECT_EQ(EggSpawnInterval::Get(planet, 1, boosters), 3.0f);
    EXPECT_EQ(EggSpawnInterval::Get(testing::MakePlanetData(1, 1, 1, {}, 7), -1, boosters), 3.5f);
}

}  // namespace
}  // namespace game

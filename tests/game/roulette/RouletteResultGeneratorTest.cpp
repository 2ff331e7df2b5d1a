/*
 * Draws hundreds of results from seeded generators and checks the pattern of the three reels, the
 * rule that keeps the spins symbol off the first reel, and the data the constructor refuses. Each
 * case builds its own Random, so its draws do not depend on the cases before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/foundation/Random.h"
#include "game/roulette/RouletteResultGenerator.h"
#include "game/roulette/RouletteTestData.h"

namespace game {
namespace {

// Four symbols without rewards share one list: entry 0 is the weight on the first reel, entries 1
// and 2 the chances that reels two and three repeat it. With 1 and 0 as chances the pattern is
// certain on each draw.
RouletteData SameChances(std::vector<float> chances) {
    std::vector<RouletteSlotData> slots;
    for (const char* id : {"A", "B", "C", "D"})
        slots.emplace_back(id, "Roulette_Cherry", chances, std::vector<RouletteSlotRewardData>{});
    return RouletteData({"Spin", 1}, {"Hard", 3}, std::move(slots), 1);
}

TEST(RouletteResultGeneratorTest, TheLaterReelsRepeatTheFirstByItsChances) {
    enum class Shape { AllThree, FirstTwo, SecondDiffers };
    struct Case {
        std::vector<float> chances;
        Shape shape;
    };
    for (const Case& c : {Case{{1, 1, 1}, Shape::AllThree}, Case{{1, 1, 0}, Shape::FirstTwo},
                          Case{{1, 0, 1}, Shape::SecondDiffers}}) {
        const RouletteData data = SameChances(c.chances);
        Random random(11);
        RouletteResultGenerator generator(data, random);
        for (int draw = 0; draw < 300; ++draw) {
            const RouletteResultGenerator::Result r = generator.Generate(0, 10);
            switch (c.shape) {
                case Shape::AllThree:
                    EXPECT_TRUE(r[0] == r[1] && r[1] == r[2]);
                    break;
                case Shape::FirstTwo:
                    EXPECT_TRUE(r[0] == r[1] && r[2] != r[0]);
                    break;
                // The third reel is left unchecked here, as the second has already broken the row.
                case Shape::SecondDiffers:
                    EXPECT_NE(r[1], r[0]);
                    break;
            }
        }
    }
}

TEST(RouletteResultGeneratorTest, NearlyFullSpinsKeepTheSpinsSymbolOffTheFirstReelOnly) {
    // The spins symbol wins 1 spin alone; it is left out once spins > cap - 1.
    const RouletteData data = testing::MakeRouletteData({3, 0.3f, 0.3f}, {50, 0.5f, 0.5f});
    struct Case {
        int spins, cap;
        bool excluded;
    };
    // With cap 10 the limit is 9: 9 spins are not above it, 10 and 14 are. Cap 0 means no limit,
    // so 40 spins exclude nothing.
    for (const Case& c :
         {Case{9, 10, false}, Case{10, 10, true}, Case{14, 10, true}, Case{40, 0, false}}) {
        Random random(3);
        RouletteResultGenerator generator(data, random);
        int firstReel = 0, laterReels = 0;
        for (int draw = 0; draw < 400; ++draw) {
            const RouletteResultGenerator::Result r = generator.Generate(c.spins, c.cap);
            firstReel += r[0] == "Spins";
            laterReels += (r[1] == "Spins") + (r[2] == "Spins");
        }
        if (c.excluded) {
            EXPECT_EQ(firstReel, 0) << c.spins << "/" << c.cap;
        } else {
            // Its weight is 50 of 54.5 in all, about 92 percent, so 400 draws pass 100 by far.
            EXPECT_GT(firstReel, 100) << c.spins << "/" << c.cap;
        }
        EXPECT_GT(laterReels, 0) << "reels two and three may still show it";
    }
}

TEST(RouletteResultGeneratorTest, RefusesDataItCannotDrawFrom) {
    Random random(1);
    std::vector<RouletteSlotData> one;
    // With a single symbol, a reel that must differ from the first has nothing to draw.
    one.emplace_back("A", "Roulette_Cherry", std::vector<float>{1, 0, 0},
                     std::vector<RouletteSlotRewardData>{});
    const RouletteData single({"Spin", 1}, {"Hard", 3}, std::move(one), 1);
    EXPECT_THROW(RouletteResultGenerator(single, random), std::invalid_argument);
    // Three reels need three numbers per symbol; two are refused.
    const RouletteData twoChances = SameChances({1, 0});
    EXPECT_THROW(RouletteResultGenerator(twoChances, random), std::invalid_argument);
    // Weights that add up to zero leave no symbol to pick for the first reel.
    const RouletteData weightless = SameChances({0, 0, 0});
    EXPECT_THROW(RouletteResultGenerator(weightless, random), std::invalid_argument);
}

}  // namespace
}  // namespace game

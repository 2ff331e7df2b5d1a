/*
 * Checks the chance tables behind critical taps and random rewards, and the lookup of roulette
 * slots. Most cases feed in fixed draws, so boundary values can be tested exactly; the rest use a
 * Random and check either a certain result or counts within a tolerance. The two tables work
 * differently: the critical one takes a new draw for each row it tries, while the reward one
 * compares a single draw with running sums.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/data/CurrencyPossibleReward.h"
#include "game/data/RandomUtils.h"
#include "game/data/RouletteData.h"
#include "game/data/UnitTapCriticalData.h"
#include "game/foundation/Random.h"

namespace game {
namespace {

// Each row gets an equal reward, so only its weight and position matter to the index tests.
std::vector<PossibleRewardChance> Table(std::initializer_list<float> weights) {
    std::vector<PossibleRewardChance> table;
    for (const float weight : weights) {
        table.push_back(
            {weight, std::make_shared<const CurrencyPossibleReward>(CurrencyValue{"Hard", 1})});
    }
    return table;
}

TEST(UnitTapCriticalDataTest, FirstRowAboveItsDrawGivesTheRate) {
    const UnitTapCriticalData critical({{0.1f, 5}, {0.3f, 2}});
    struct Case {
        std::vector<float> draws;
        int rate;
    };
    // A row wins only if its chance is strictly above its own draw. With draws 0.5 and 0.2, 0.1
    // loses to 0.5, then 0.3 beats 0.2 and gives 2. Draws of 0.1 and 0.3 equal the chances, so
    // both rows miss and the rate falls back to 1.
    const Case cases[] = {{{0.05f}, 5}, {{0.5f, 0.2f}, 2}, {{0.5f, 0.9f}, 1}, {{0.1f, 0.3f}, 1}};
    for (const Case& c : cases) {
        std::size_t next = 0;
        // The lambda hands out the listed draws in order, and at() throws if DrawRate asks for
        // more than the case holds. The first case lists a single draw, which proves that the
        // search stops at the first hit.
        EXPECT_EQ(critical.DrawRate([&] { return c.draws.at(next++); }), c.rate) << c.draws[0];
        EXPECT_LE(next, c.draws.size());
    }
    // With no rows even the lowest draw hits nothing, so the neutral rate 1 comes back.
    EXPECT_EQ(UnitTapCriticalData({}).DrawRate([] { return 0.0f; }), 1);

    Random random(3);
    const UnitTapCriticalData always({{1.0f, 7}});
    EXPECT_EQ(always.DrawRate(random), 7) << "a chance of 1 beats every draw below 1";
}

TEST(RandomUtilsTest, PicksTheFirstRowWhoseRunningSumReachesTheDraw) {
    const auto weights = Table({1, 1, 2});
    struct Case {
        float r;
        int index;
    };
    // The weights 1, 1, 2 have running sums 1, 2, 4, and the draw is scaled by the total 4. A draw
    // of 0.25 becomes 1 and still belongs to row 0, 0.5 becomes 2 and picks row 1, and 0.6 becomes
    // 2.4 and picks row 2. Reaching a sum exactly is enough.
    for (const Case c : {Case{0.0f, 0}, Case{0.2f, 0}, Case{0.25f, 0}, Case{0.5f, 1}, Case{0.6f, 2},
                         Case{1.0f, 2}}) {
        EXPECT_EQ(RandomUtils::GetRewardIndex(weights, c.r), c.index) << c.r;
    }
    // An empty table has no valid index, so callers must check for -1 before they use the result.
    EXPECT_EQ(RandomUtils::GetRewardIndex({}, 0.5f), -1);
    // The total is 3, so the draw becomes 0.03: the first sum, 0, is below it and the second, 3,
    // reaches it.
    EXPECT_EQ(RandomUtils::GetRewardIndex(Table({0, 3}), 0.01f), 1)
        << "a zero weight is passed over";
    EXPECT_EQ(RandomUtils::GetRewardIndex(Table({0, 3}), 0.0f), 0) << "unless the draw is 0";

    Random random(11);
    EXPECT_EQ(RandomUtils::GetRandomRewardIndex({}, random), -1);
    std::array<int, 3> counts{};
    // An index of -1 would turn into a huge size_t here, and at() would throw instead of writing
    // outside the array.
    for (int i = 0; i < 8000; ++i)
        ++counts.at(static_cast<std::size_t>(RandomUtils::GetRandomRewardIndex(weights, random)));
    // Weights 1, 1, 2 out of 4 give expected counts of 2000, 2000 and 4000 in 8000 draws. The
    // tolerances are more than six standard deviations wide, so ordinary random spread stays
    // inside them.
    EXPECT_NEAR(counts[0], 2000, 250);
    EXPECT_NEAR(counts[1], 2000, 250);
    EXPECT_NEAR(counts[2], 4000, 300);
}

TEST(RouletteDataTest, FindsSlotsAndRewardsByCount) {
    const auto two = std::make_shared<const CurrencyPossibleReward>(CurrencyValue{"Soft", 2});
    const auto three = std::make_shared<const CurrencyPossibleReward>(CurrencyValue{"Soft", 3});
    // Both slots are called Coins, but the second has another icon and no rewards, so a lookup
    // that returned the later one would fail the checks below.
    const RouletteData roulette(
        CurrencyValue{"Spin", 1}, CurrencyValue{"Hard", 3},
        {RouletteSlotData("Coins", "CoinsIcon", {1, 0.5f, 0.5f}, {{2, two}, {3, three}}),
         RouletteSlotData("Coins", "Second", {1, 0.5f, 0.5f}, {})},
        9);
    const RouletteSlotData* coins = roulette.GetRouletteSlotData("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Icon(), "CoinsIcon") << "the first slot of that id";
    // Names are matched with case, and an unknown name gives null instead of throwing.
    EXPECT_EQ(roulette.GetRouletteSlotData("coins"), nullptr);

    ASSERT_NE(coins->TryGetRewardData(3), nullptr);
    // Comparing shared pointers compares addresses, so this must be the very reward passed in for
    // a count of 3.
    EXPECT_EQ(coins->TryGetRewardData(3)->PossibleReward, three);
    EXPECT_EQ(coins->TryGetRewardData(2)->PossibleReward, two);
    // No reward is listed for a count of 1, and the nearest count is not used in its place.
    EXPECT_EQ(coins->TryGetRewardData(1), nullptr);
}

}  // namespace
}  // namespace game

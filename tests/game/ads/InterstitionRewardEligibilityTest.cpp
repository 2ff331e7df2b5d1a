#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ads/InterstitionRewardWindowController.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/IncomeDependsPossibleReward.h"

namespace {

using game::BigInteger;
using game::InterstitionRewardWindowController;
using game::PossibleRewardChance;

PossibleRewardChance Entry(const char* key, int amount) {
    return {1, std::make_shared<game::CurrencyPossibleReward>(
                   game::CurrencyValue{key, BigInteger(amount)})};
}

// Spins that would push the balance over the cap are left out of the draw; everything else
// stays, whatever the balance.
TEST(InterstitionRewardEligibilityTest, SpinsOverTheCapAreLeftOutOfTheDraw) {
    const std::vector<PossibleRewardChance> rewards = {
        Entry("Spin", 2),
        Entry("Hard", 3),
        Entry("Spin", 1),
        {1, std::make_shared<game::IncomeDependsPossibleReward>(300)}};
    struct Case {
        int spins;
        int cap;
        std::vector<int> eligible;
    };
    const Case cases[] = {
        {0, 5, {0, 1, 2, 3}},   // room for both
        {3, 5, {0, 1, 2, 3}},   // 3 + 2 reaches the cap exactly
        {4, 5, {1, 2, 3}},      // 4 + 2 would overflow, 4 + 1 not
        {5, 5, {1, 3}},         // full: no spins at all
        {9, 5, {1, 3}},         // already over (bought or offered)
        {99, 0, {0, 1, 2, 3}},  // no cap
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterstitionRewardWindowController::EligibleRewardIndexes(
                      rewards, BigInteger(c.spins), c.cap),
                  c.eligible)
            << c.spins << " spins, cap " << c.cap;
}

}  // namespace

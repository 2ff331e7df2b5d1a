#include "game/economy/PiggyBankOfflineIncome.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PiggyBankOfflineIncomeTest, BoostedSecondsPayAtTheirRateWithinThePaidSeconds) {
    struct Case { std::int64_t paid, x4, x2; int income; int amount; };
    const Case cases[] = {
        {600, 100, 300, 1, 1100},  // 100 at 4, 200 at 2, 300 at 1
        {600, 300, 100, 1, 1500},  // x2 ends inside the x4 time: 300 at 4, 300 at 1
        {600, 0, 0, 7, 4200},      // no booster
        {600, 0, 700, 1, 1200},    // x2 outlasts the paid time
        {50, 100, 300, 1, 200},    // x4 outlasts the paid time
        {600, 700, 800, 3, 7200},
        {600, -3, -3, 1, 600},
        {0, 100, 300, 1, 0},
        {-5, 100, 300, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PiggyBankOfflineIncome::GetBoostedAmount(c.paid, c.x4, c.x2, BigInteger(c.income)),
                  BigInteger(c.amount))
            << "paid " << c.paid << ", x4 " << c.x4 << ", x2 " << c.x2;
    }
}

}  // namespace
}  // namespace game

/*
 * Checks what the piggy bank pays for time away, from plain arithmetic up to saved creatures and
 * boosters. An absence shorter than the minimum pays nothing; a longer one is cut to whole seconds
 * and capped by the upgrade level. Those paid seconds are then split by booster rate and
 * multiplied by the income per second. The income provider supplies that last figure with VIP but
 * without boosters, since the split already accounts for them and they would otherwise count
 * twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedLogCapture.h"
#include "game/data/EraData.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/economy/PiggyBankOfflineIncome.h"
#include "game/economy/PiggyBankUnitIncomeProvider.h"

namespace game {
namespace {

using testing::BoosterSet;
using testing::FakeVip;
using testing::ManualTimeProvider;

EraData MakeEra(std::string id, std::vector<std::string> units) {
    return EraData(EraDef{.id = std::move(id),
                          .name = "name",
                          .newEraBigIcon = "big",
                          .unitDataIds = std::move(units),
                          .background = "bg",
                          .newEraIcon = "icon",
                          .eraIconDefault = "tab",
                          .eraIconSelected = "tab_on",
                          .nextEraIds = {}});
}

// Each entry is the most seconds that its level pays for, with level 0 first; `minOffline` is the
// shortest absence that pays at all.
PiggyBankUpgradeData MakePiggyBank(std::vector<int> levelSeconds, TimeSpan minOffline) {
    std::vector<PiggyBankUpgradeLevelData> levels;
    for (int seconds : levelSeconds)
        levels.emplace_back(CurrencyValue{CurrencyKeys::Soft, 1}, seconds);
    return PiggyBankUpgradeData("piggy", "name", "icon", std::move(levels), "text", 1, minOffline);
}

TEST(PiggyBankOfflineIncomeTest, BoostedSecondsPayAtTheirRateWithinThePaidSeconds) {
    struct Case {
        std::int64_t paid, x4, x2;
        int income;
        int amount;
    };
    // Both boosters run from the start of the absence and the higher rate wins while they overlap.
    // In the first row x4 covers seconds 0 to 100 and x2 only the 200 after it: 400 + 400 + 300 =
    // 1100. Booster times past the paid seconds are cut off, and negative ones count as zero.
    const Case cases[] = {
        {600, 100, 300, 1, 1100},  // 100 at 4, 200 at 2, 300 at 1
        {600, 300, 100, 1, 1500},  // x2 ends inside the x4 time: 300 at 4, 300 at 1
        {600, 0, 0, 7, 4200},      // no booster
        {600, 0, 700, 1, 1200},    // x2 outlasts the paid time
        {50, 100, 300, 1, 200},    // x4 outlasts the paid time
        {600, 700, 800, 3, 7200}, {600, -3, -3, 1, 600}, {0, 100, 300, 1, 0}, {-5, 100, 300, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            PiggyBankOfflineIncome::GetBoostedAmount(c.paid, c.x4, c.x2, BigInteger(c.income)),
            BigInteger(c.amount))
            << "paid " << c.paid << ", x4 " << c.x4 << ", x2 " << c.x2;
    }
}

TEST(PiggyBankOfflineIncomeTest, PaysOnlyForLongEnoughAbsencesOnABoughtPiggyBankUpToItsLevel) {
    const PiggyBankUpgradeData piggyBank = MakePiggyBank({300, 600}, TimeSpan::FromMinutes(5));
    struct Case {
        int awaySeconds;
        int level;
        int amount;
    };
    // With a minimum of 300 s, level 0 caps at 300 and level 1 at 600. Level -1 stands for a piggy
    // bank not bought yet and pays nothing.
    const Case cases[] = {
        {1000, 1, 600}, {1000, 0, 300}, {450, 1, 450},  {299, 1, 0},
        {300, 1, 300},  {1000, -1, 0},  {1000, 7, 600},  // a level beyond the data pays the last
    };
    engine::ScopedLogCapture log;
    for (const Case& c : cases) {
        // The extra 0.9 s shows that fractions are dropped: 450.9 s pays 450, and 299.9 s still
        // falls short of the 300 s minimum.
        const TimeSpan away =
            TimeSpan::FromSeconds(c.awaySeconds) + TimeSpan::FromMilliseconds(900);
        EXPECT_EQ(
            PiggyBankOfflineIncome::GetOfflineAmount(away, piggyBank, c.level, BigInteger(1), 0, 0),
            BigInteger(c.amount))
            << c.awaySeconds << " s away at level " << c.level;
    }
    EXPECT_TRUE(log.Contains(spdlog::level::warn,
                             "Piggy bank level 7 is beyond its 2 levels; the last one is used"));
}

TEST(PiggyBankOfflineIncomeTest, BoostersRunningWhenThePlayerLeftCountBeforeTheyAreStepped) {
    // The clock stays at the moment of leaving throughout; the absence is passed in as a span, and
    // booster time left is measured from this clock.
    ManualTimeProvider time;
    GameStates states;
    PlanetState& planet = states.AddPlanetState("planet", "first", time.now);
    planet.GetEraState("first")->AddUnitState("a1");  // global index 1: 2 per second
    planet.AddEraState("second").AddUnitState("b0");  // global index 3: 8 per second
    const EraData first = MakeEra("first", {"a0", "a1", "a2"});
    const EraData second = MakeEra("second", {"b0", "b1"});
    FakeVip vip;
    const PiggyBankUnitIncomeProvider income({&first, &second}, vip, BigInteger(1));
    // The universe makes its boosters at start-up: nothing has stepped them yet.
    BoosterSet boosters(states, time);
    // The end times are written straight into the states, past the controllers, as they would be
    // after loading a save.
    states.GetBoosterState(BoosterTypes::IncreaseSoftCurrencyIncome_x4)
        .EndTime()
        .SetValue(time.now + TimeSpan::FromSeconds(100));
    // 300.7 s left counts as 300 whole seconds; counting the fraction would raise the expected
    // amount.
    states.GetBoosterState(BoosterTypes::IncreaseSoftCurrencyIncome_x2)
        .EndTime()
        .SetValue(time.now + TimeSpan::FromMilliseconds(300'700));
    // Confirms the starting point: the controller still reports no time left, so the amount below
    // has to come from the saved end time.
    ASSERT_FALSE(boosters.GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x4)
                     .TimeLeftMoreThenZero());
    const PiggyBankUpgradeData piggyBank = MakePiggyBank({600}, TimeSpan::FromMinutes(1));

    const BigInteger amount = PiggyBankOfflineIncome::GetOfflineAmount(
        TimeSpan::FromSeconds(1000), piggyBank, 0, planet, income, boosters);
    // Of 1000 s away 600 are paid: 100 at 4, 200 at 2 and 300 at 1 make 1100 units, times the 2 +
    // 8 = 10 per second of the two creatures.
    EXPECT_EQ(amount, BigInteger(1100 * 10));

    // VIP doubles the income per second from 10 to 20 and leaves the split of the seconds as it
    // was.
    vip.subscribed.SetValue(true);
    EXPECT_EQ(PiggyBankOfflineIncome::GetOfflineAmount(TimeSpan::FromSeconds(1000), piggyBank, 0,
                                                       planet, income, boosters),
              BigInteger(1100 * 20));
}

TEST(PiggyBankUnitIncomeProviderTest, UsesTheGlobalIndexOverTheErasAndVipButNoBooster) {
    const EraData first = MakeEra("first", {"a0", "a1", "a2"});
    const EraData second = MakeEra("second", {"b0", "b1"});
    FakeVip vip;
    const PiggyBankUnitIncomeProvider income({&first, &second}, vip, BigInteger(3));

    struct Case {
        const char* unit;
        int index;
        int perSecond;
    };
    // The index runs on from era to era, so b0 follows the three creatures of the first era at 3
    // and earns 2^3 * 3 = 24. An id found in no era gets the total number of creatures, here 5,
    // and still earns by that index.
    const Case cases[] = {{"a0", 0, 3}, {"a2", 2, 12}, {"b0", 3, 24}, {"b1", 4, 48}, {"zz", 5, 96}};
    for (const Case& c : cases) {
        EXPECT_EQ(income.GetGlobalUnitIndex(c.unit), c.index) << c.unit;
        EXPECT_EQ(income.GetUnitMoneyIncome(c.unit),
                  (CurrencyValue{CurrencyKeys::Soft, BigInteger(c.perSecond)}))
            << c.unit;
    }
    vip.subscribed.SetValue(true);
    EXPECT_EQ(income.GetUnitMoneyIncome("b1").Value, BigInteger(96));
}

}  // namespace
}  // namespace game

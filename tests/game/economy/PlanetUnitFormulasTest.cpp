/*
 * Checks how planet multipliers, VIP and boosters combine on top of the basic price and income
 * formulas. The fixture shares one clock and one set of booster states among its controllers, and
 * a booster started in a test stays on until the clock passes its end. The order of the steps
 * inside a test therefore matters, as later expectations build on boosters started earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/EconomyTestDoubles.h"
#include "game/economy/PlanetUnitFormulas.h"

namespace game {
namespace {

using testing::BoosterSet;
using testing::FakeVip;
using testing::ManualTimeProvider;

class PlanetUnitFormulasTest : public ::testing::Test {
protected:
    // Adds five minutes and then steps the boosters, because the formulas see a booster as running
    // only after its controller has been updated.
    void Run(BoosterTypes type) {
        boosters.GetBoosterController(type).AppendTime(TimeSpan::FromMinutes(5));
        boosters.UpdateProcess();
    }

    // The clock and the states must be declared before `boosters`, whose initializer uses both.
    ManualTimeProvider time;
    GameStates states;
    BoosterSet boosters{states, time};
    FakeVip vip;
};

TEST_F(PlanetUnitFormulasTest, TheCreatureSaleTakesAQuarterOffAndHardPricesStayAtLeastOne) {
    const PlanetData planet = testing::MakePlanetData(1000, 1, 1);
    struct Case {
        int index;
        int soft;
        int hard;
        int saleSoft;
        int saleHard;
    };
    // The sale takes 3/4 of the price and cuts the fraction: hard 3 becomes 2.25, then 2, and hard
    // 2 becomes 1.5, then 1. Hard 1 would fall to 0, so a floor of 1 holds it.
    const Case cases[] = {
        {0, 1000, 1, 750, 1},    {1, 2000, 1, 1500, 1},   {2, 7000, 2, 5250, 1},
        {3, 21000, 2, 15750, 1}, {4, 60000, 3, 45000, 2}, {5, 169000, 3, 126750, 2},
    };
    // The normal prices have to come first, since nothing ends the sale once Run has started it.
    for (int sale = 0; sale < 2; ++sale) {
        if (sale == 1) Run(BoosterTypes::CreaturesSale_25);
        for (const Case& c : cases) {
            EXPECT_EQ(PlanetUnitFormulas::GetUnitSoftPrice(c.index, 0, planet, boosters),
                      (CurrencyValue{CurrencyKeys::Soft, BigInteger(sale ? c.saleSoft : c.soft)}))
                << "index " << c.index << (sale ? " on sale" : "");
            EXPECT_EQ(PlanetUnitFormulas::GetUnitHardPrice(c.index, boosters),
                      (CurrencyValue{CurrencyKeys::Hard, BigInteger(sale ? c.saleHard : c.hard)}))
                << "index " << c.index << (sale ? " on sale" : "");
        }
    }
}

TEST_F(PlanetUnitFormulasTest, IncomeTakesVipAndOneBoosterMultiplierNeverBoth) {
    const PlanetData planet = testing::MakePlanetData(1, 3, 1);
    struct Step {
        const char* what;
        bool vip;
        std::vector<BoosterTypes> start;
        int income;
    };
    // Boosters add up from step to step while VIP is set anew each time. In the last step x4 still
    // runs beside the new x2, and 3072 * 4 = 12288 shows that the larger multiplier alone applies.
    const Step steps[] = {
        {"base", false, {}, 3072},
        {"VIP", true, {}, 6144},
        {"VIP and x4", true, {BoosterTypes::IncreaseSoftCurrencyIncome_x4}, 24576},
        {"x4 and x2 without VIP", false, {BoosterTypes::IncreaseSoftCurrencyIncome_x2}, 12288},
    };
    for (const Step& step : steps) {
        vip.subscribed.SetValue(step.vip);
        for (BoosterTypes type : step.start) Run(type);
        EXPECT_EQ(PlanetUnitFormulas::GetUnitMoneyIncome(10, planet, vip, boosters).Value,
                  BigInteger(step.income))
            << step.what;
    }
    EXPECT_EQ(PlanetUnitFormulas::GetBoosterModificator(boosters), 4) << "4, not 8";

    // Six minutes outlast the five that Run gave each booster, so both have expired; x2 then gets
    // a new end time and is the only one left after the update.
    time.Advance(TimeSpan::FromMinutes(6));
    BoosterState& x2 = states.GetBoosterState(BoosterTypes::IncreaseSoftCurrencyIncome_x2);
    x2.EndTime().SetValue(time.now + TimeSpan::FromMinutes(1));
    boosters.UpdateProcess();
    EXPECT_EQ(PlanetUnitFormulas::GetBoosterModificator(boosters), 2) << "x4 ran out first";
}

TEST_F(PlanetUnitFormulasTest, TapIncomeMultipliesTheTapRateVipTheCriticalDrawAndTheBooster) {
    const PlanetData planet = testing::MakePlanetData(1, 3, 5);
    // Chances of 1 and 0 make the critical draw certain either way, so the expected values do not
    // depend on the random seed.
    const UnitTapCriticalData alwaysThreeTimes({{1.0f, 3}});
    const UnitTapCriticalData never({{0.0f, 9}});
    Random random(11);

    // 2^10 * 3 for the planet * 5 for the tap rate = 15360, with no critical hit, VIP or booster.
    EXPECT_EQ(PlanetUnitFormulas::GetUnitTapMoneyIncome(10, planet, vip, boosters, never, random),
              (CurrencyValue{CurrencyKeys::Soft, BigInteger(15360)}));
    vip.subscribed.SetValue(true);
    Run(BoosterTypes::IncreaseSoftCurrencyIncome_x2);
    // The factors are VIP 2, critical 3 and booster 2, so the tap earns 15360 * 12 = 184320.
    EXPECT_EQ(PlanetUnitFormulas::GetUnitTapMoneyIncome(10, planet, vip, boosters, alwaysThreeTimes,
                                                        random)
                  .Value,
              BigInteger(15360 * 2 * 3 * 2));
}

}  // namespace
}  // namespace game

/*
 * Exercises the currency controller against in-memory game states, a clock that moves only when
 * told to and a saver that counts its calls. A test usually writes balances and times into the
 * states, builds the controller with Make() and then drives it through deltas, refills or income
 * ticks. The results are read both from the controller's observable values and from the saved
 * states, which have to agree. Preparing the states first matters, because the controller takes
 * its starting balances from them when it is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/ScopedLogCapture.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/EconomyTestDoubles.h"

namespace game {
namespace {

using testing::BoosterSet;
using testing::CountingSaver;
using testing::FixedUnitIncome;
using testing::ManualTimeProvider;

// Owns everything the controller is built from, so a test can change the inputs before Make() and
// inspect the effects afterwards.
class CurrencyControllerTest : public ::testing::Test {
protected:
    CurrencyController& Make() {
        // A repeated call replaces the controller while the states, clock and saver stay. Tests
        // with a case table use this to start each case from freshly written balances.
        controller = std::make_unique<CurrencyController>(datas, states.GetCurrencyStates(), saver,
                                                          time, states);
        return *controller;
    }
    // Returns the state itself, not a copy, so it serves both to prepare a balance and to see what
    // the controller wrote.
    CurrencyState& Saved(const char* key) {
        return states.GetCurrencyStates().GetCurrencyState(key);
    }
    // Puts all creatures into one era of one planet and selects that planet, since the income is
    // computed for the selected planet only.
    void AddPlanetWithCreatures(int creatures) {
        EraState& era = *states.AddPlanetState("planet", "era", time.now).GetEraState("era");
        for (int i = 0; i < creatures; ++i) era.AddUnitState("unit");
        states.SetSelectedPlanetDataId("planet");
    }

    CurrencyDatas datas = testing::MakeCurrencyDatas();
    GameStates states;
    ManualTimeProvider time;
    CountingSaver saver;
    // Declared last and therefore destroyed first, while the states, clock and saver it works on
    // still exist.
    std::unique_ptr<CurrencyController> controller;
};

TEST_F(CurrencyControllerTest, StartsFromTheSavedBalancesAndCreatesMissingStates) {
    // The value has 31 digits, far beyond 64-bit integers, so a conversion to a built-in type on
    // the way would show up.
    Saved(CurrencyKeys::Soft).SetValue(BigInteger::Parse("1000000000000000000000000000000"));
    Saved(CurrencyKeys::Hard).SetValue(7);

    CurrencyController& currency = Make();

    EXPECT_EQ(currency.SoftCurrency().Value().ToString(), "1000000000000000000000000000000");
    EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(7));
    EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(0));
    EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(0));
    // Spin was never touched through Saved(), so its state must come from building the controller.
    EXPECT_TRUE(states.GetCurrencyStates().Currencies().ContainsKey(CurrencyKeys::Spin));
}

// Runs one balance through 100, 70, 0, -5 and 995. The controller does not check whether a price
// is affordable; callers are expected to ask EnoughtCurrency first if they need that.
TEST_F(CurrencyControllerTest, DeltasChangeBalanceAndStateWithoutClampingOrSaving) {
    Saved(CurrencyKeys::Soft).SetValue(100);
    CurrencyController& currency = Make();
    std::vector<BigInteger> shown;
    engine::Subscription watching = currency.SoftCurrency().SubscribeOnValueChanged(
        [&shown](const BigInteger& value) { shown.push_back(value); });

    struct Step {
        int delta;
        int balance;
        bool wasEmpty;
    };
    // wasEmpty turns true when the balance reaches 0 and stays true at 995: it records that the
    // balance ran out once, not that it is empty now.
    const Step steps[] = {{-30, 70, false}, {-70, 0, true}, {-5, -5, true}, {1000, 995, true}};
    for (const Step& step : steps) {
        currency.CurrencyDelta({CurrencyKeys::Soft, BigInteger(step.delta)});
        EXPECT_EQ(currency.SoftCurrency().Value(), BigInteger(step.balance)) << step.delta;
        EXPECT_EQ(Saved(CurrencyKeys::Soft).Value(), BigInteger(step.balance)) << step.delta;
        EXPECT_EQ(Saved(CurrencyKeys::Soft).WasEmpty(), step.wasEmpty) << step.delta;
    }
    // Four deltas give four notifications. The initial 100 is absent, so subscribing does not
    // replay the current value.
    EXPECT_EQ(shown, (std::vector<BigInteger>{70, 0, -5, 995}));

    currency.CurrencyDelta({CurrencyKeys::Spin, BigInteger(25)});  // the cap is for refills only
    EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(25));
    currency.CurrencyDelta({CurrencyKeys::Hard, BigInteger(3)});
    EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(3));
    EXPECT_EQ(saver.saves, 0) << "callers save when their operation is complete";
}

TEST_F(CurrencyControllerTest, AnUnknownKeyIsRejectedWithALoggedErrorAndChangesNothing) {
    CurrencyController& currency = Make();
    engine::ScopedLogCapture log;

    currency.CurrencyDelta({"Gems", BigInteger(5)});
    currency.CurrencyDelta({"", BigInteger(5)});

    EXPECT_TRUE(log.Contains(spdlog::level::err,
                             "Currency delta for unknown currency \"Gems\" is ignored"));
    EXPECT_FALSE(states.GetCurrencyStates().Currencies().ContainsKey("Gems"));
    EXPECT_FALSE(states.GetCurrencyStates().Currencies().ContainsKey(""));
    EXPECT_EQ(currency.SoftCurrency().Value(), BigInteger(0));
    // A delta for an unknown key is logged and dropped, while asking for its state throws. Neither
    // may create a state, which is why ContainsKey is checked again afterwards.
    EXPECT_THROW(currency.GetCurrencyState("Gems"), std::invalid_argument);
    EXPECT_FALSE(states.GetCurrencyStates().Currencies().ContainsKey("Gems"));
    // Compares addresses: the controller hands out the stored state itself, so changes made
    // through it reach the save data.
    EXPECT_EQ(&currency.GetCurrencyState(CurrencyKeys::Spin), &Saved(CurrencyKeys::Spin));
}

// An unknown currency behaves like a balance of 0: prices of 0 and -4 pass, a price of 1 does not.
// For known currencies a price equal to the balance is enough.
TEST_F(CurrencyControllerTest, EnoughtCurrencyComparesTheBalanceAndPassesOnlyFreeUnknownPrices) {
    Saved(CurrencyKeys::Soft).SetValue(100);
    Saved(CurrencyKeys::Spin).SetValue(1);
    const CurrencyController& currency = Make();

    struct Case {
        const char* key;
        int price;
        bool enough;
    };
    const Case cases[] = {
        {"Soft", 100, true}, {"Soft", 101, false}, {"Hard", 0, true},  {"Hard", 1, false},
        {"Spin", 1, true},   {"Gems", 0, true},    {"Gems", -4, true}, {"Gems", 1, false},
        {"", 0, true},       {"", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(currency.EnoughtCurrency({c.key, BigInteger(c.price)}), c.enough)
            << c.key << " " << c.price;
    }
}

// The clock restarts only when a delta takes the balance from at or above the cap of 10 to below
// it. Otherwise the five hours spent with a full stock would count as refill time and the spent
// spin would come back at once.
TEST_F(CurrencyControllerTest, TheFirstSpendBelowTheCapStartsTheRefillClock) {
    struct Case {
        int balance;
        int delta;
        bool restarts;
    };
    const Case cases[] = {
        {10, -1, true},   // a full stock
        {9, -1, false},   // already refilling
        {12, -3, true},   // won above the cap, now below it
        {12, -1, false},  // still at or above the cap
        {10, 1, false},
    };
    for (const Case& c : cases) {
        const DateTime earlier = time.now - TimeSpan::FromHours(5);
        Saved(CurrencyKeys::Spin).SetValue(c.balance);
        Saved(CurrencyKeys::Spin).SetLastRecoverTime(earlier);
        CurrencyController& currency = Make();

        currency.CurrencyDelta({CurrencyKeys::Spin, BigInteger(c.delta)});

        EXPECT_EQ(Saved(CurrencyKeys::Spin).LastRecoverTime(), c.restarts ? time.now : earlier)
            << c.balance << " " << c.delta;
    }
}

// The cases follow from one spin per 10 minutes and a cap of 10. With 5 spins and 35 minutes,
// three whole intervals give 8 spins and move the clock by 30, leaving 5 minutes for the next
// refill.
TEST_F(CurrencyControllerTest, RefillAddsWholeIntervalsUpToTheCapAndCarriesTheRest) {
    struct Case {
        int balance;
        int minutesAgo;
        int refilled;
        int clockMovedMinutes;
    };
    const Case cases[] = {
        {9, 30, 10, 30},   // three intervals, room for one
        {5, 35, 8, 30},    // three intervals, five minutes carry over
        {5, 9, 5, 0},      // not a whole interval yet
        {10, 600, 10, 0},  // full: nothing
        {0, 10, 1, 10},
    };
    for (const Case& c : cases) {
        const DateTime last = time.now - TimeSpan::FromMinutes(c.minutesAgo);
        Saved(CurrencyKeys::Spin).SetValue(c.balance);
        Saved(CurrencyKeys::Spin).SetLastRecoverTime(last);
        CurrencyController& currency = Make();
        // The saver is shared by all cases, so its count is reset to measure this refill alone.
        saver.saves = 0;

        currency.UpdateAutoRecoverableCurrency();

        EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(c.refilled)) << c.balance;
        EXPECT_EQ(Saved(CurrencyKeys::Spin).LastRecoverTime(),
                  last + TimeSpan::FromMinutes(c.clockMovedMinutes))
            << c.balance;
        // A save is expected only when the refill changed something; calls that find no whole
        // interval or a full stock must not write.
        EXPECT_EQ(saver.saves, c.clockMovedMinutes > 0 ? 1 : 0) << c.balance;
    }
}

TEST_F(CurrencyControllerTest, RefillWithoutACapAndWithABrokenIntervalIsSafe) {
    // The data is replaced before Make(), so the controller is built from these definitions and
    // not from the fixture's defaults.
    datas = CurrencyDatas();
    datas.AddCurrencyData(CurrencyData(CurrencyKeys::Soft, "coin", 0, std::nullopt));
    datas.AddCurrencyData(
        CurrencyData(CurrencyKeys::Hard, "gem", 0, AutoRecoverableData(TimeSpan::FromHours(1), 2)));
    datas.AddCurrencyData(
        CurrencyData(CurrencyKeys::Spin, "spin", 5, AutoRecoverableData(TimeSpan::Zero(), 1)));
    Saved(CurrencyKeys::Hard).SetLastRecoverTime(time.now - TimeSpan::FromHours(50));
    CurrencyController& currency = Make();
    engine::ScopedLogCapture log;

    currency.UpdateAutoRecoverableCurrency();

    // Without a cap nothing cuts the refill short: 50 intervals of one hour at 2 each give 100.
    EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(100));
    // A zero interval cannot be divided into the elapsed time, so the currency is left unchanged
    // and an error is logged.
    EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(0));
    EXPECT_TRUE(
        log.Contains(spdlog::level::err, "Currency \"Spin\" has no positive recover interval"));
}

TEST_F(CurrencyControllerTest, PaysWholeTicksOfTheSelectedPlanetsIncomeAndSaves) {
    AddPlanetWithCreatures(7);
    FixedUnitIncome income(1);
    CurrencyController& currency = Make();

    currency.Update(2);  // no provider yet: nothing
    EXPECT_EQ(currency.SoftCurrency().Value(), BigInteger(0));
    EXPECT_EQ(saver.saves, 0);

    currency.SetUnitPriceProvider(&income);
    currency.Update(2);
    // 7 creatures at 1 each for 2 ticks make 14, while the shown income is the amount for one
    // tick, 7.
    EXPECT_EQ(currency.SoftCurrency().Value(), BigInteger(14));
    EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(7));
    EXPECT_EQ(saver.saves, 1);

    // With no income the update leaves the balance, the shown income and the save count as they
    // were.
    income.perCreature = 0;
    currency.Update(5);
    EXPECT_EQ(currency.SoftCurrency().Value(), BigInteger(14));
    EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(7))
        << "a zero income stores nothing";
    EXPECT_EQ(saver.saves, 1);

    // No planet state exists under this id, so the income is 0 rather than an error.
    states.SetSelectedPlanetDataId("elsewhere");
    EXPECT_EQ(currency.GetMoneyIncome(), BigInteger(0));
}

TEST_F(CurrencyControllerTest, TheShownIncomeFollowsTheIncomeBoosters) {
    AddPlanetWithCreatures(3);
    FixedUnitIncome income(5);
    CurrencyController& currency = Make();
    currency.SetUnitPriceProvider(&income);
    BoosterSet boosters(states, time);
    currency.SetBoosterControllerProvider(boosters);
    // Connecting the providers does not compute the income by itself; it stays 0 until a booster
    // changes.
    EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(0));

    for (BoosterTypes type : {BoosterTypes::IncreaseSoftCurrencyIncome_x2,
                              BoosterTypes::IncreaseSoftCurrencyIncome_x4}) {
        // Changing the income per creature makes a recomputation visible: the three creatures give
        // 18 after the first booster and 21 after the second. A value that was not refreshed would
        // still show the old number.
        income.perCreature += 1;  // a boosted planet would report more
        boosters.GetBoosterController(type).AppendTime(TimeSpan::FromMinutes(1));
        boosters.UpdateProcess();
        EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(3 * income.perCreature));
    }

    income.perCreature = 100;
    boosters.GetBoosterController(BoosterTypes::BirthrateBoost_x2)
        .AppendTime(TimeSpan::FromMinutes(1));
    // An hour is longer than the one minute given to each booster, so a single update sees them
    // all expired and the shown income becomes 3 * 100 = 300.
    time.Advance(TimeSpan::FromHours(1));  // all run out: the income boosters change once more
    boosters.UpdateProcess();
    EXPECT_EQ(currency.SoftCurrencyIncome().Value(), BigInteger(300));
}

}  // namespace
}  // namespace game

/*
 * Tests a spin of the roulette from payment to saved reward. TrySpin charges spins, or crystals
 * when there are none, draws the symbols, resolves them to at most one reward, applies it and
 * saves, and returns the outcome for the reels to show. The tests pass symbols straight to
 * ResolveReward where the result matters, and use seeded draws where the order of paying,
 * crediting and saving matters. A drawn reward may be in the currency that was paid, so expected
 * balances are computed from the outcome.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/economy/CurrencyController.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/foundation/Random.h"
#include "game/roulette/RouletteMachine.h"
#include "game/roulette/RouletteTestData.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/IRewardApplier.h"

namespace game {
namespace {

using Kind = RouletteSpinOutcome::RewardKind;

// Credits currencies at once, as the universe does, and notes how many saves came before.
class RecordingRewardApplier final : public IRewardApplier {
public:
    // Holds the saver only to read its counter; this double does not save by itself.
    RecordingRewardApplier(ICurrencyController& currency, const testing::CountingSaver& saver)
        : currency(currency), saver(saver) {}
    void ApplyReward(const RewardBase& reward) override {
        ++applied;
        // Taken before the credit below, so a test can ask whether a save came after the reward
        // reached the applier.
        savesBeforeApply = saver.saves;
        if (const auto* value = dynamic_cast<const CurrencyReward*>(&reward))
            currency.CurrencyDelta(value->Value);
        if (const auto* creature = dynamic_cast<const CreatureReward*>(&reward))
            creatures.push_back(creature->UnitId);
    }
    // The planet is ignored, because the tests check what was rewarded and not where it went.
    void ApplyReward(const RewardBase& reward, PlanetController&) override { ApplyReward(reward); }

    ICurrencyController& currency;
    const testing::CountingSaver& saver;
    int applied = 0;
    // -1 means that no reward has been applied yet, as a real count starts at 0.
    int savesBeforeApply = -1;
    std::vector<std::string> creatures;
};

class RouletteMachineTest : public ::testing::Test {
protected:
    RouletteMachineTest() { SetBalances(0, 0); }

    void SetBalances(int spins, int hard) {
        // Balances change only by deltas, so the step is target minus current: from 5 to 0 it adds
        // -5. This sets an exact balance whatever the previous spin left behind.
        currency.CurrencyDelta({"Spin", BigInteger(spins) - currency.SpinCurrency().Value()});
        currency.CurrencyDelta({"Hard", BigInteger(hard) - currency.HardCurrency().Value()});
    }
    // What the balance of `key` should be after `outcome`, from `before`.
    static BigInteger After(const RouletteSpinOutcome& outcome, const char* key, int before) {
        BigInteger expected(before);
        // Price and winnings can share a currency: with 4 spins, paying 1 and winning 1 gives 4
        // again, which a fixed expectation of 3 would get wrong.
        if (outcome.Paid.Currency == key) expected -= outcome.Paid.Value;
        // A creature reward pays no currency, so its amount is left out.
        if (outcome.Amount.Currency == key && outcome.Kind != Kind::Creature)
            expected += outcome.Amount.Value;
        return expected;
    }

    // The order matters: currency, applier and machine are built from the members above them and
    // keep working on them during the test.
    CurrencyDatas datas = testing::MakeCurrencyDatas(10, TimeSpan::FromMinutes(10));
    GameStates states;
    testing::ManualTimeProvider time;
    testing::CountingSaver saver;
    CurrencyController currency{datas, states.GetCurrencyStates(), saver, time, states};
    RecordingRewardApplier applier{currency, saver};
    RouletteData data = testing::MakeRouletteData();
    Random random{7};
    // Shares the fixture's random generator, so reseeding that one steers the draws of this
    // machine.
    RouletteMachine machine{data, currency, applier, saver, random};
    testing::FakePlanetUnits planet;
};

TEST_F(RouletteMachineTest, SpendsASpinWhileThereAreAnyThenCrystalsThenRefusesWithNothingSpent) {
    struct Case {
        int spins, hard;
        bool spins_paid;
    };
    // The rows pin the choice of price: one spin is enough even with crystals at hand, and
    // crystals are used at 0 spins, with 3 being just enough.
    for (const Case& c :
         {Case{4, 0, true}, Case{1, 10, true}, Case{0, 3, false}, Case{0, 10, false}}) {
        SetBalances(c.spins, c.hard);
        // Setting the balances may have saved already, so the counter is read after it.
        const int saves = saver.saves;
        const std::optional<RouletteSpinOutcome> outcome = machine.TrySpin(planet);
        ASSERT_TRUE(outcome.has_value()) << c.spins << " spins, " << c.hard << " crystals";
        EXPECT_EQ(outcome->PaidWithSpins, c.spins_paid);
        EXPECT_EQ(outcome->Paid, c.spins_paid ? data.DefaultPrice() : data.AlternativePrice());
        EXPECT_EQ(currency.SpinCurrency().Value(), After(*outcome, "Spin", c.spins));
        EXPECT_EQ(currency.HardCurrency().Value(), After(*outcome, "Hard", c.hard));
        // The balance shown and the one in the saved states must agree as soon as TrySpin returns.
        EXPECT_EQ(states.GetCurrencyStates().GetCurrencyState("Spin").Value(),
                  currency.SpinCurrency().Value());
        EXPECT_GT(saver.saves, saves) << "the spin is saved before any reel moves";
    }
    // With no spins, 2 crystals are one short of the price of 3. A refusal must leave the balances
    // alone and must not save.
    for (int hard : {0, 2}) {
        SetBalances(0, hard);
        const int saves = saver.saves;
        EXPECT_FALSE(machine.TrySpin(planet).has_value());
        EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(hard));
        EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(0));
        EXPECT_EQ(saver.saves, saves);
    }
}

TEST_F(RouletteMachineTest, TheRewardIsCreditedAndThenSavedBeforeTheSpinIsShown) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Reseeding makes each round repeatable on its own, whatever the earlier rounds drew.
        random.Seed(seed);
        SetBalances(5, 0);
        // SetBalances does not touch the soft currency, so it grows from round to round and is
        // compared with its value before the spin.
        const BigInteger soft = currency.SoftCurrency().Value();
        const int applied = applier.applied;
        const std::optional<RouletteSpinOutcome> outcome = machine.TrySpin(planet);
        ASSERT_TRUE(outcome.has_value());
        // A spin without a winning combination must not reach the applier at all; there is no
        // reward order to check then.
        if (outcome->Kind == Kind::None) {
            EXPECT_EQ(applier.applied, applied);
            continue;
        }
        ++wins;
        EXPECT_EQ(applier.applied, applied + 1) << "exactly one reward per spin";
        EXPECT_GT(saver.saves, applier.savesBeforeApply) << "saved after it was credited";
        EXPECT_EQ(currency.SpinCurrency().Value(), After(*outcome, "Spin", 5));
        EXPECT_EQ(currency.SoftCurrency().Value(),
                  outcome->Kind == Kind::Coins ? soft + outcome->Amount.Value : soft);
    }
    // Guards the loop itself: if nearly every seed drew nothing, the checks above would hardly
    // run.
    EXPECT_GT(wins, 5);
}

TEST_F(RouletteMachineTest, OneRewardPerSpinCreaturesFirstAndEqualCurrenciesAdded) {
    struct Case {
        RouletteResultGenerator::Result ids;
        Kind kind;
        CurrencyValue amount;
        bool big;
    };
    // In these rows the leftmost symbol that pays decides between different currencies: Spins
    // before Cherry gives one spin, Cherry before Spins gives 10 Soft. Two creature symbols win
    // over a paying Cherry, while a single one, like a single Gems, is passed over. Only the rows
    // with three equal symbols are flagged as big.
    const Case cases[] = {
        {{"Cherry", "Cherry", "Gems"}, Kind::Coins, {"Soft", 50}, false},
        {{"Cherry", "Cherry", "Cherry"}, Kind::Coins, {"Soft", 500}, true},
        {{"Gems", "Spins", "Cherry"}, Kind::Spins, {"Spin", 1}, false},
        {{"Cherry", "Spins", "Gems"}, Kind::Coins, {"Soft", 10}, false},
        {{"Gems", "Gems", "Gems"}, Kind::Crystals, {"Hard", 10}, true},
        {{"Cherry", "Creature_high", "Creature_high"}, Kind::Creature, {}, false},
        {{"Gems", "Creature_high", "Cherry"}, Kind::Coins, {"Soft", 10}, false},
        {{"Creature_high", "Gems", "Spins"}, Kind::Spins, {"Spin", 1}, false},
    };
    for (const Case& c : cases) {
        // A new outcome for each row, so that no field of the previous result can pass for this
        // one. ResolveReward reads the symbols from it and writes the reward back.
        RouletteSpinOutcome outcome;
        outcome.SlotIds = c.ids;
        machine.ResolveReward(outcome, planet);
        const std::string name = c.ids[0] + " " + c.ids[1] + " " + c.ids[2];
        EXPECT_EQ(outcome.Kind, c.kind) << name;
        EXPECT_EQ(outcome.BigMoney, c.big) << name;
        // The creature row has no currency amount to compare, so the chosen creature is checked
        // instead.
        if (c.kind == Kind::Creature) {
            EXPECT_EQ(outcome.CreatureId, "Unit3") << "two below the highest, number 5";
        } else {
            EXPECT_EQ(outcome.Amount, c.amount) << name;
        }
    }

    // Two currency symbols of one key are paid as one amount.
    std::vector<RouletteSlotData> slots;
    // A pays 10 for one symbol and B pays 40 for two, so B, A, B gives 40 + 10 = 50 of the same
    // currency.
    slots.emplace_back("A", "Roulette_Cherry", std::vector<float>{1, 0, 0},
                       std::vector<RouletteSlotRewardData>{testing::Pays(1, "Soft", 10)});
    slots.emplace_back("B", "Roulette_Coins", std::vector<float>{1, 0, 0},
                       std::vector<RouletteSlotRewardData>{testing::Pays(2, "Soft", 40)});
    RouletteData twoCoins({"Spin", 1}, {"Hard", 3}, std::move(slots), 1);
    // A second machine with its own data; the data is a local declared before it and outlives it.
    RouletteMachine coins(twoCoins, currency, applier, saver, random);
    RouletteSpinOutcome outcome;
    outcome.SlotIds = {"B", "A", "B"};
    coins.ResolveReward(outcome, planet);
    EXPECT_EQ(outcome.Amount, (CurrencyValue{"Soft", 50}));
}

TEST_F(RouletteMachineTest, SpinsThatCameBackWhileAwayPayTheNextSpin) {
    SetBalances(10, 0);
    ASSERT_TRUE(machine.TrySpin(planet).has_value()) << "the first spin from a full stock";
    // Empties the stock, so that the spins found later can come only from recovery.
    SetBalances(0, 0);
    ASSERT_FALSE(machine.TrySpin(planet).has_value());

    // 25 minutes at one spin per 10 minutes give 2 spins; the remaining 5 minutes are not enough
    // for a third.
    time.Advance(TimeSpan::FromMinutes(25));  // two whole intervals and a half
    // Recovered spins are credited by this call, and the next spin can then be paid from them
    // instead of with crystals.
    currency.UpdateAutoRecoverableCurrency();
    EXPECT_EQ(currency.SpinCurrency().Value(), BigInteger(2));
    const std::optional<RouletteSpinOutcome> outcome = machine.TrySpin(planet);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->PaidWithSpins);
    EXPECT_EQ(currency.SpinCurrency().Value(), After(*outcome, "Spin", 2));
}

}  // namespace
}  // namespace game

/*
 * Checks how a configured possible reward becomes a concrete one for a given planet. Currency
 * amounts, booster parameters and random creature offsets pass through; seconds of income are
 * multiplied by the current income, and a creature offset is resolved against the planet's highest
 * opened creature. The fixture sets up a real CurrencyController with a known income, while
 * FakePlanet supplies the creature indexes. Results come back through a base pointer, so the tests
 * cast to the expected type before reading the fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/BoosterPossibleReward.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/foundation/NotifyProperty.h"
#include "game/world/BoosterReward.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/RandomCreatureReward.h"
#include "game/world/UnsupportedRewardError.h"

namespace game {
namespace {

using testing::CountingSaver;
using testing::FixedUnitIncome;
using testing::ManualTimeProvider;

class FakePlanet final : public IPlanetUnitsReadOnly {
public:
    const INotifyPropertyReadOnly<int>& MaxOpenedUnitIndex() const override { return maxIndex; }
    // Valid indexes are 0 to 3; anything outside gives no id instead of failing, which leaves the
    // handling of a missing creature to the converter.
    std::optional<std::string> GetUnitId(int index) const override {
        if (index < 0 || index >= static_cast<int>(units.size())) return std::nullopt;
        return units[index];
    }

    NotifyProperty<int> maxIndex;
    std::vector<std::string> units = {"u0", "u1", "u2", "u3"};
};

class UnknownPossibleReward final : public PossibleRewardBase {
public:
    const char* KindName() const override { return "UnknownPossibleReward"; }
};

class PossibleRewardToRewardConverterTest : public ::testing::Test {
protected:
    PossibleRewardToRewardConverterTest() {
        PlanetState& planet = states.AddPlanetState("planet", "era", time.now);
        for (int i = 0; i < 4; ++i) planet.GetEraState("era")->AddUnitState("u0");
        states.SetSelectedPlanetDataId("planet");
        // The income is computed from the selected planet's creatures and the price provider, so
        // both have to be in place before UpdateMoneyIncome.
        currency.SetUnitPriceProvider(&income);
        currency.UpdateMoneyIncome();  // 4 creatures of 25 each: 100 per second
    }

    // Members are initialised in this order, and the currency controller takes references to the
    // ones above it, as the converter does to the controller. Keep the order when adding fields.
    CurrencyDatas datas = testing::MakeCurrencyDatas();
    GameStates states;
    ManualTimeProvider time;
    CountingSaver saver;
    FixedUnitIncome income{25};
    CurrencyController currency{datas, states.GetCurrencyStates(), saver, time, states};
    PossibleRewardToRewardConverter converter{currency};
    FakePlanet planet;
};

TEST_F(PossibleRewardToRewardConverterTest, CurrencyRewardsTakeTheirAmountOrSecondsOfIncome) {
    const auto fixed =
        converter.Convert(CurrencyPossibleReward({CurrencyKeys::Hard, BigInteger(15)}), planet);
    const auto* hard = dynamic_cast<const CurrencyReward*>(fixed.get());
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->Value, (CurrencyValue{CurrencyKeys::Hard, BigInteger(15)}));

    const auto hour = converter.Convert(IncomeDependsPossibleReward(3600), planet);
    const auto* soft = dynamic_cast<const CurrencyReward*>(hour.get());
    ASSERT_NE(soft, nullptr);
    // 3600 seconds at 100 per second make 360000.
    EXPECT_EQ(soft->Value, (CurrencyValue{CurrencyKeys::Soft, BigInteger(360000)}));
}

TEST_F(PossibleRewardToRewardConverterTest, CreatureRewardsCountFromTheHighestCreature) {
    struct Case {
        int maxIndex;
        int offset;
        const char* unit;
    };
    // The unit index is maxIndex plus offset, held at 0 from below: 1 - 3 = -2 becomes u0, and 3 -
    // 1 = 2 is u2. A positive offset may go past the highest opened creature, as 2 + 1 = 3 does.
    const Case cases[] = {{1, -3, "u0"}, {3, -1, "u2"}, {2, 0, "u2"}, {0, 0, "u0"}, {2, 1, "u3"}};
    for (const Case& c : cases) {
        planet.maxIndex.SetValue(c.maxIndex);
        const auto reward = converter.Convert(CreaturePossibleReward(c.offset), planet);
        const auto* creature = dynamic_cast<const CreatureReward*>(reward.get());
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->UnitId, c.unit) << c.maxIndex << " " << c.offset;
    }
    planet.maxIndex.SetValue(3);
    // There is no such hold at the upper end: 3 + 2 = 5 is past the last unit, u3, and the
    // conversion throws.
    EXPECT_THROW(converter.Convert(CreaturePossibleReward(2), planet), std::out_of_range);
}

TEST_F(PossibleRewardToRewardConverterTest, RandomCreaturesAndBoostersKeepTheirParameters) {
    const auto random = converter.Convert(RandomCreaturePossibleReward(-4, -1), planet);
    const auto* creature = dynamic_cast<const RandomCreatureReward*>(random.get());
    ASSERT_NE(creature, nullptr);
    // Both offsets stay relative here, unlike a plain creature reward, whose offset is turned into
    // a unit id during conversion.
    EXPECT_EQ(creature->MinUnitIndexOffset, -4);
    EXPECT_EQ(creature->MaxUnitIndexOffset, -1);

    const auto boost = converter.Convert(
        BoosterPossibleReward(BoosterTypes::BirthrateBoost_x2, TimeSpan::FromMinutes(30)), planet);
    const auto* booster = dynamic_cast<const BoosterReward*>(boost.get());
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->Type, BoosterTypes::BirthrateBoost_x2);
    EXPECT_EQ(booster->Duration, TimeSpan::FromMinutes(30));
}

TEST_F(PossibleRewardToRewardConverterTest, AnUnknownKindIsNotImplemented) {
    try {
        converter.Convert(UnknownPossibleReward(), planet);
        FAIL() << "converted an unknown kind";
    } catch (const UnsupportedRewardError& error) {
        // The text ends with KindName, so the message tells which kind has no conversion.
        EXPECT_STREQ(error.what(), "Not implemented for type UnknownPossibleReward");
    }
}

}  // namespace
}  // namespace game

/*
 * Pins down the exact saved text of the game's state tree and how the tree behaves when it is read
 * back or changed. One fixture fills a tree with each kind of state and holds the JSON it must
 * produce; that same text is then written, read and damaged in turn. Other tests cover fresh and
 * partial saves, the clock's offset, entries that are created on first request, and the reuse of
 * removed units and eggs. As saves depend on member names and order, a changed expected text here
 * means a changed save format.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/states/GameStates.h"
#include "game/states/StatesJsonTesting.h"

namespace game {
namespace {

using testing::ReadRoot;
using testing::ToJson;

// The number itself is saved as the dictionary key, so Birthrate appears as 2 in the expected
// texts and changing an enum value would reassign saved boosters.
constexpr BoosterTypes IncomeX2 = static_cast<BoosterTypes>(0);
constexpr BoosterTypes Birthrate = static_cast<BoosterTypes>(2);

TEST(GameStatesTest, ANewRootIsWrittenCompactInStoredOrder) {
    GameStates states;
    // Times that were never set are written as empty text, not as a number of ticks, and so is the
    // unknown clock offset.
    EXPECT_EQ(
        ToJson(states),
        R"({"_boosterStatesDictionary":{"_keys":[],"_values":[]},"_planetStates":[],)"
        R"("_selectedPlanetDataId":"","_lastIngameTimeSerializable":{"_valueStr":""},)"
        R"("_lastOpenChestTimeSerializable":{"_valueStr":""},)"
        R"("_currencyStates":{"_currencyDictionary":{"_keys":[],"_values":[]}},"_offerStates":[],"_rated":false,)"
        R"("_grantedPurchases":[],"_lastIngameTimeUtcOffset":""})");
}

// A tree with one of every kind of state, and its exact saved text.
class FullTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date becomes the last egg spawn time of the planet's first era. The dates that
        // follow are each one second later, 10,000,000 ticks, so a date written to the wrong
        // member changes the text.
        PlanetState& planet = states.AddPlanetState("Earth", "Stone", DateTime(637134336000000000));
        planet.SetWasOpened(true);
        planet.SetCombineCreaturesRewardUpgradeCount(7);
        // Counted twice for Worm and once for Fish in the other currency, so the two dictionaries
        // cannot be mistaken for each other.
        planet.IncrementSoftCurrencyUnitBuyedCount("Worm");
        planet.IncrementSoftCurrencyUnitBuyedCount("Worm");
        planet.IncrementHardCurrencyUnitBuyedCount("Fish");
        // An upgrade starts at level -1, so one increment makes it 0, the level in the saved text.
        planet.GetUpgradeState("EggTimer").IncrementUpgradeLevel();
        planet.AddUnitSpawned("Worm");
        EraState& era = *planet.EraStates()[0];
        era.AddEggState().SetPosition({0.5f, 0.5f});
        UnitState& unit = era.AddUnitState("Worm");
        unit.SetPosition({0.25f, 0.75f});
        unit.SetInBox(true);
        unit.Count().SetValue(3);
        planet.AddWaitingBox("Fish");
        states.SetSelectedPlanetDataId("Earth");
        states.SetLastIngameTime(DateTime(637134336010000000));
        // Asking for the booster state adds it, so no separate call is needed to create it; the
        // currency state below works the same way.
        states.GetBoosterState(Birthrate).EndTime().SetValue(DateTime(637134336020000000));
        CurrencyState& soft = states.GetCurrencyStates().GetCurrencyState("Soft");
        // A 1 with 30 zeros does not fit in 64 bits, which is why currency values are saved as
        // text.
        soft.SetValue(BigInteger::Pow10(30));
        soft.SetWasEmpty(true);
        // The first GUID is saved as the state's own id and the second as its data id. Lookups go
        // by the second.
        states.OfferStates().push_back(
            std::make_unique<OfferState>(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
                                         Guid::Parse("0f0e0d0c-0b0a-0908-0706-050403020100"),
                                         DateTime(637134336030000000), "Earth"));
        states.OfferStates().back()->SetBuyed(true);
        states.SetRated(true);
        states.RecordGrantedPurchase("DS.1.1");
        // The minus covers hours and minutes alike: -330 minutes is saved as "-05:30".
        states.SetClockUtcOffset(-TimeSpan::FromMinutes(5 * 60 + 30));
    }

    // Compared character by character, so spaces and member order count. In a GUID the first three
    // groups are saved with their lowest byte first: 00112233 becomes 51,34,17,0, while the later
    // 8899 keeps its order as 136,153.
    static constexpr const char* Expected =
        R"({"_boosterStatesDictionary":{"_keys":[2],"_values":[{"_endTime":{"_valueStr":"637134336020000000"}}]},)"
        R"("_planetStates":[{"_dataId":"Earth","_eraStates":[{"_dataId":"Stone",)"
        R"("_eggStateList":[{"_position":{"x":0.5,"y":0.5}}],)"
        R"("_unitStateList":[{"_position":{"x":0.25,"y":0.75},"_dataId":"Worm","_inBox":true,"_count":3}],)"
        R"("_lastSpawnEggDateTime":{"_valueStr":"637134336000000000"}}],)"
        R"("_softCurrencyUnitsBuyedDictionary":{"_keys":["Worm"],"_values":[2]},)"
        R"("_hardCurrencyUnitsBuyedDictionary":{"_keys":["Fish"],"_values":[1]},)"
        R"("_upgradeStatesDictionary":{"_keys":["EggTimer"],"_values":[{"_upgradeLevel":0}]},)"
        R"("_unitsWasSpawned":["Worm"],"_combineCreaturesRewardUpgradeCount":7,"_wasOpened":true,)"
        R"("_lastBonusEvolutionTime":{"_valueStr":""},"_waitingBoxes":["Fish"]}],)"
        R"("_selectedPlanetDataId":"Earth","_lastIngameTimeSerializable":{"_valueStr":"637134336010000000"},)"
        R"("_lastOpenChestTimeSerializable":{"_valueStr":""},)"
        R"("_currencyStates":{"_currencyDictionary":{"_keys":["Soft"],"_values":[{"_value":)"
        R"({"_valueStr":"1000000000000000000000000000000"},"_lastRecoverTime":{"_valueStr":""},"_wasEmpty":true}]}},)"
        R"("_offerStates":[{"_id":{"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255]},)"
        R"("_dataId":{"_bytes":[12,13,14,15,10,11,8,9,7,6,5,4,3,2,1,0]},)"
        R"("_startTime":{"_valueStr":"637134336030000000"},"_planetId":"Earth","Buyed":true}],"_rated":true,)"
        R"("_grantedPurchases":["DS.1.1"],"_lastIngameTimeUtcOffset":"-05:30"})";

    GameStates states;
};

TEST_F(FullTreeTest, WritesEveryMemberInStoredOrder) { EXPECT_EQ(ToJson(states), Expected); }

TEST_F(FullTreeTest, ReadsBackToTheSameTreeAndText) {
    auto readRoot = ReadRoot<GameStates>(Expected);
    GameStates& read = *readRoot;
    // Compared before the getters below are used, because several of them add an entry when the
    // one asked for is missing.
    EXPECT_EQ(ToJson(read), Expected);
    PlanetState* planet = read.SelectedPlanetState();
    ASSERT_NE(planet, nullptr);
    // The total covers both currencies: Worm was bought with soft currency and Fish with hard
    // currency.
    EXPECT_EQ(planet->GetUnitTotalBuyedCount("Worm"), 2);
    EXPECT_EQ(planet->GetUnitTotalBuyedCount("Fish"), 1);
    EXPECT_EQ(planet->GetUpgradeState("EggTimer").UpgradeLevel().Value(), 0);
    const UnitState& unit = *planet->GetEraState("Stone")->UnitStates()[0];
    EXPECT_EQ(unit.Count().Value(), 3);
    EXPECT_TRUE(unit.InBox());
    EXPECT_EQ(read.GetBoosterState(Birthrate).EndTime().Value(), DateTime(637134336020000000));
    EXPECT_EQ(read.GetCurrencyStates().GetCurrencyState("Soft").Value(), BigInteger::Pow10(30));
    ASSERT_NE(read.FindOfferState(Guid::Parse("0f0e0d0c-0b0a-0908-0706-050403020100")), nullptr);
    EXPECT_TRUE(read.FindOfferState(Guid::Parse("0f0e0d0c-0b0a-0908-0706-050403020100"))->Buyed());
    EXPECT_EQ(read.FindOfferState(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")), nullptr)
        << "found by the offer record's id, not its own";
    EXPECT_EQ(read.LastIngameTime(), DateTime(637134336010000000));
    EXPECT_EQ(read.ClockUtcOffset(), -TimeSpan::FromMinutes(330));
}

TEST(GameStatesTest, TheClocksOffsetReadsAsSavedOrUnknown) {
    struct Case {
        const char* saved;
        std::optional<TimeSpan> offset;
    };
    // A readable offset is a sign, two digits for hours, a colon and two digits for minutes. Hours
    // reach at least 14 but not 24, and minutes stay below 60. Anything else counts as unknown,
    // not as zero, so "+00:00" and an empty text give different results.
    const Case cases[] = {
        {"+09:00", TimeSpan::FromHours(9)},
        {"-03:30", -TimeSpan::FromMinutes(210)},
        {"+00:00", TimeSpan::Zero()},
        {"+14:00", TimeSpan::FromHours(14)},
        {"", std::nullopt},
        {"9", std::nullopt},
        {"+9:00", std::nullopt},
        {"+09:60", std::nullopt},
        {"+24:00", std::nullopt},
        {"09:00+", std::nullopt},
    };
    for (const Case& c : cases) {
        // A bad offset does not make the save unreadable; the root still loads and just this value
        // is unknown.
        auto read = ReadRoot<GameStates>(std::string(R"({"_lastIngameTimeUtcOffset":")") + c.saved +
                                         R"("})");
        EXPECT_EQ(read->ClockUtcOffset(), c.offset) << c.saved;
    }
    auto old = ReadRoot<GameStates>(R"({"_rated":true})");
    EXPECT_EQ(old->ClockUtcOffset(), std::nullopt) << "a save from before the offset was kept";
}

TEST_F(FullTreeTest, EveryDamageMakesTheWholeRootUnreadable) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
    };
    // Each case swaps one piece of the full text. The ticks value is the first one past the end of
    // year 9999. 4294967296 is 2 to the power of 32, which would turn into 0 if it were cut to 32
    // bits without a check. In the last case the quote that opens the next member's name closes
    // the broken string, and the name after it is no longer valid JSON.
    const Case cases[] = {
        {"a count that is text", R"("_count":3)", R"("_count":"3")"},
        {"a flag that is a number", R"("_rated":true)", R"("_rated":1)"},
        {"a list that is an object", R"("_unitsWasSpawned":["Worm"])",
         R"("_unitsWasSpawned":{"Worm":1})"},
        {"a position that is a list", R"("_position":{"x":0.5,"y":0.5})",
         R"("_position":[0.5,0.5])"},
        {"a GUID of 15 bytes", "[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255]",
         "[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238]"},
        {"fewer dictionary values than keys", R"("_keys":["Worm"],"_values":[2])",
         R"("_keys":["Worm","Fish"],"_values":[2])"},
        {"a repeated dictionary key", R"("_keys":["Worm"],"_values":[2])",
         R"("_keys":["Worm","Worm"],"_values":[2,3])"},
        {"ticks beyond 9999", "637134336010000000", "3155378976000000000"},
        {"negative ticks", "637134336010000000", "-1"},
        {"an int too large", R"("_combineCreaturesRewardUpgradeCount":7)",
         R"("_combineCreaturesRewardUpgradeCount":4294967296)"},
        {"cut short", R"(,"_grantedPurchases":["DS.1.1"],)", R"(,"_grantedPurchases":["DS.1)"},
    };
    for (const Case& c : cases) {
        std::string text = Expected;
        const auto at = text.find(c.from);
        // Stops the test when the piece is not in the expected text, for example after a format
        // change; otherwise the text would go undamaged.
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, c.from.size(), c.to);
        // The type of the exception is left open, since broken JSON and wrong values may be
        // reported differently.
        EXPECT_THROW(ReadRoot<GameStates>(text), std::exception) << c.name;
    }
}

TEST(GameStatesTest, MissingMembersKeepTheirFreshValues) {
    // The unit is an empty object and the planet lacks most of its members, while "unknown" is a
    // member the reader must skip without failing.
    auto readRoot = ReadRoot<GameStates>(
        R"({"_planetStates":[{"_dataId":"Earth","_eraStates":[{"_unitStateList":[{}]}]}],)"
        R"("_selectedPlanetDataId":"Earth","unknown":{"x":[1,2]}})");
    GameStates& read = *readRoot;
    PlanetState* planet = read.SelectedPlanetState();
    ASSERT_NE(planet, nullptr);
    EXPECT_FALSE(planet->WasOpened());
    // Asked for after reading, so this is a new entry at its starting level of -1, not 0, which is
    // the level after a first upgrade.
    EXPECT_EQ(planet->GetUpgradeState("Piggy").UpgradeLevel().Value(), -1);
    const UnitState& unit = *planet->EraStates()[0]->UnitStates()[0];
    // A unit without a saved count stands for one creature, not for none.
    EXPECT_EQ(unit.Count().Value(), 1);
    EXPECT_EQ(unit.DataId(), "");
    EXPECT_EQ(read.LastIngameTime(), DateTime::MinValue());
    EXPECT_FALSE(read.Rated());
}

TEST(GameStatesTest, StatesAskedForAreAddedOnce) {
    GameStates states;
    // Called just for its side effect: the entry with key 0 must appear in the saved text below.
    states.GetBoosterState(IncomeX2);
    BoosterState& birthrate = states.GetBoosterState(Birthrate);
    // Compares addresses, which shows that the second request finds the existing entry and does
    // not add another.
    EXPECT_EQ(&states.GetBoosterState(Birthrate), &birthrate);
    EXPECT_EQ(birthrate.EndTime().Value(), DateTime::MinValue());
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the text begins with the two boosters.
    EXPECT_EQ(
        ToJson(states).rfind(R"({"_boosterStatesDictionary":{"_keys":[0,2],"_values":[{"_endTime":)"
                             R"({"_valueStr":""}},{"_endTime":{"_valueStr":""}}]})",
                             0),
        0u)
        << "asking adds an entry even when no booster ever runs";

    PlanetState& planet = states.AddPlanetState("Earth", "Stone", DateTime(2020, 1, 1));
    EXPECT_EQ(ToJson(planet).find("EggTimer"), std::string::npos)
        << "an upgrade never asked for is not saved";
    UpgradeState& upgrade = planet.GetUpgradeState("EggTimer");
    EXPECT_EQ(upgrade.UpgradeLevel().Value(), -1);
    std::vector<int> seen;
    // Subscribing does not report the current level: the list starts with 0, from the first
    // increment, and not with -1. The subscription is held in a variable so that it lasts through
    // both increments.
    auto subscription =
        upgrade.UpgradeLevel().SubscribeOnValueChanged([&](int level) { seen.push_back(level); });
    upgrade.IncrementUpgradeLevel();
    upgrade.IncrementUpgradeLevel();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(&planet.GetUpgradeState("EggTimer"), &upgrade);

    CurrencyState& spin = states.GetCurrencyStates().GetCurrencyState("Spin");
    EXPECT_EQ(spin.Value(), BigInteger(0));
    EXPECT_FALSE(spin.WasEmpty());
    EXPECT_EQ(&states.GetCurrencyStates().GetCurrencyState("Spin"), &spin);
    // Unlike the getters for boosters, upgrades and currencies, this one returns null for an
    // unknown id and adds nothing.
    EXPECT_EQ(states.GetPlanetState("earth"), nullptr) << "ids compare exactly";
    EXPECT_EQ(planet.EraStates()[0]->LastSpawnEggDateTime(), DateTime(2020, 1, 1));
}

TEST(EraStateTest, RemovedEntriesAreRecycledAsTheyWere) {
    EraState era("Stone");
    UnitState& first = era.AddUnitState("Worm");
    first.SetInBox(true);
    first.Count().SetValue(4);
    UnitState& second = era.AddUnitState("Fish");
    // Callers may hold a reference to an entry across later additions, which storing the entries
    // directly in a growing vector would break.
    EXPECT_EQ(first.Count().Value(), 4) << "entries keep their address while others are added";
    era.RemoveUnitState(first);
    ASSERT_EQ(era.UnitStates().size(), 1u);
    EXPECT_EQ(era.UnitStates()[0].get(), &second);

    // The removed entry comes back from the pool with a new data id, but its other members are not
    // reset: the box flag and the count of 4 are still those of the Worm. Code that adds a unit
    // must set these members itself.
    UnitState& reused = era.AddUnitState("Snail");
    EXPECT_EQ(&reused, &first) << "the pool gives the removed entry back";
    EXPECT_EQ(reused.DataId(), "Snail");
    EXPECT_TRUE(reused.InBox()) << "a recycled entry keeps its other members";
    EXPECT_EQ(reused.Count().Value(), 4);

    EggState& egg = era.AddEggState();
    egg.SetPosition({0.1f, 0.2f});
    era.RemoveEggState(egg);
    EXPECT_TRUE(era.EggStates().empty());
    // Eggs are recycled in the same way, at the same address.
    EXPECT_EQ(&era.AddEggState(), &egg);

    EraState other("Ice");
    UnitState& stranger = other.AddUnitState("Yeti");
    // Removal goes by the entry itself, so one that is not in this era changes nothing: Fish and
    // Snail stay here, and Yeti stays in its own era.
    era.RemoveUnitState(stranger);
    EXPECT_EQ(era.UnitStates().size(), 2u) << "an entry of another era is left alone";
    EXPECT_EQ(other.UnitStates().size(), 1u);
}

}  // namespace
}  // namespace game

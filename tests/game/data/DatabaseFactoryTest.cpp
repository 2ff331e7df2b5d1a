/*
 * Builds the game database from a small JSON document, in memory through `BuildDatabase` and from
 * a folder through `DatabaseFactory`, and compares the records with the expected values. The tests
 * that need a variation edit a fresh copy of `SmallDatabaseJson()`, so no change reaches another
 * test. Broken input has to end in a `DatabaseLoadError`, whose file, JSON pointer, record and
 * reason are checked separately. The file tests work in a folder of their own that is emptied
 * before each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/data/BoosterPossibleReward.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/DatabaseFixture.h"
#include "game/data/DatabaseLoadError.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/MissingKeyError.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/PathDatabaseContainerProvider.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/data/RecordReader.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Amounts are given as text and go through `BigInteger::Parse`, so an expected value is not
// limited to the range of a built-in integer.
const CurrencyValue Soft(const char* amount) {
    return CurrencyValue{"Soft", BigInteger::Parse(amount)};
}
const CurrencyValue Hard(const char* amount) {
    return CurrencyValue{"Hard", BigInteger::Parse(amount)};
}

// Views a reward as the concrete type the test expects. The reference points into the object held
// by `reward`, so it is valid only while that object lives.
template <typename T>
const T& As(const PossibleRewardPtr& reward) {
    const auto* typed = dynamic_cast<const T*>(reward.get());
    // A wrong kind throws with the real kind's name, which ends the test with a readable reason;
    // casting to a reference instead would only give a `std::bad_cast`. `reward` itself must not
    // be null, since its kind is read here.
    if (typed == nullptr) throw std::logic_error(std::string("reward is a ") + reward->KindName());
    return *typed;
}

TEST(DatabaseFactoryTest, BuildsPlanetsWithTheirUpgradesAndAmounts) {
    const auto database = BuildDatabase(SmallDatabaseJson());
    const PlanetsData& planets = database->PlanetsData();
    // Fatal on failure, because the list is indexed further down.
    ASSERT_EQ(planets.PlanetDatas().size(), 2u);
    EXPECT_EQ(planets.GetPlanetIndex("Planet_A"), 0);
    EXPECT_EQ(planets.GetPlanetIndex("Planet_B"), 1);
    // Ids are compared with their case. An unknown id gives -1 from `GetPlanetIndex` but an
    // exception from `GetData`, so callers of the index have to test it before using it.
    EXPECT_EQ(planets.GetPlanetIndex("planet_a"), -1);
    EXPECT_THROW(planets.GetData("Planet_C"), MissingKeyError);

    const PlanetData& b = planets.GetData("Planet_B");
    EXPECT_EQ(b.Price(), Soft("1500"));
    EXPECT_EQ(b.UnitPriceModificator(), BigInteger::Parse("12000000"));
    // 2250000000 is above 2147483647, the largest signed 32-bit number, so this field would not
    // survive being narrowed to an `int`.
    EXPECT_EQ(b.UnitIncomeModificator(), BigInteger::Parse("2250000000"));
    EXPECT_EQ(b.TapModificatorRate(), 3);
    EXPECT_FLOAT_EQ(b.UnitBuyPriceIncreaseModificator(), 1.5f);
    EXPECT_EQ(b.DefaultEggTimerInterval(), 12);
    EXPECT_EQ(b.StartEraId(), "Era_C");

    const PlanetData& a = planets.PlanetDatas()[0];
    EXPECT_EQ(a.Price(), Soft("0"));
    EXPECT_EQ(a.CombineCreaturesReward(), Hard("1"));
    EXPECT_EQ(a.CreaturesButtonUnitLevelRequired(), 3);
    EXPECT_EQ(a.MapButtonUnitLevelRequired(), 6);
    // Soft level prices carry the planet's upgrade multiplier (3K); other currencies do not.
    const auto& eggTimer = a.EggTimerUpgradeData().UpgradeLevels();
    ASSERT_EQ(eggTimer.size(), 2u);
    // With the multiplier of 3K, 300000 is a level value of 100 times 3000. The \"Hard\" level
    // after it stays at 5, which shows that the multiplication depends on the level's currency.
    EXPECT_EQ(eggTimer[0].Price(), Soft("300000"));
    EXPECT_EQ(eggTimer[0].TargetTime(), 8);
    EXPECT_EQ(eggTimer[1].Price(), Hard("5"));
    EXPECT_EQ(b.CombineCreaturesRewardUpgradeData().UpgradeLevels()[0].Price(), Soft("100"));
    EXPECT_EQ(a.EggCreatureLevelUpgradeData().UpgradeLevels()[0].TargetLevel(), 1);
    EXPECT_EQ(a.PiggyBankUpgradeData().UpgradeLevels()[0].Time(), 3600);
    EXPECT_EQ(a.PiggyBankUpgradeData().MinOfflineTime(), TimeSpan::FromSeconds(90))
        << "rounded to milliseconds";

    // The upgrades window sees all four kinds the same way.
    const IUpgradeDataBase& combine = a.CombineCreaturesRewardUpgradeData();
    EXPECT_EQ(combine.Id(), "A_Combine");
    // The upgrade can exist with no levels, so code that works through the interface has to check
    // `UpgradeLevelsCount()` before it asks for level 0.
    EXPECT_EQ(combine.UpgradeLevelsCount(), 0u) << "listed, with nothing to buy";
    const IUpgradeDataBase& piggy = a.PiggyBankUpgradeData();
    // The multiplied price also comes through the interface: 150000 is 50 times 3000.
    EXPECT_EQ(piggy.GetUpgradeLevel(0).Price(), Soft("150000"));
    EXPECT_EQ(piggy.UnitLevelRequired(), 6);
    EXPECT_EQ(piggy.IconTemplate(), "GUI/Upgrades/Piggy");
}

TEST(DatabaseFactoryTest, BuildsErasCreaturesAndSharedBehaviours) {
    const auto database = BuildDatabase(SmallDatabaseJson());
    const EraData& era = database->ErasData().GetEraData("Era_A");
    EXPECT_EQ(era.UnitDataIds(), (std::vector<std::string>{"Unit_1", "Unit_2"}));
    EXPECT_EQ(era.NextEraIds(), (std::vector<std::string>{"Era_B"}));
    EXPECT_EQ(era.EraIconSelected(), "Creature_2");
    // The last era of a chain has an empty list of next eras, not a missing one, so a walk along
    // the chain ends there without a special case.
    EXPECT_TRUE(database->ErasData().GetEraData("Era_B").NextEraIds().empty());
    EXPECT_THROW(database->ErasData().GetEraData("Era_D"), MissingKeyError);
    ASSERT_EQ(database->ErasData().EraDatas().size(), 3u);
    // The eras keep the order of the file, so index 2 is the third one listed. The rows of broken
    // files below count on the same order in their pointers.
    EXPECT_EQ(database->ErasData().EraDatas()[2].Id(), "Era_C");

    const UnitsData& units = database->UnitsData();
    EXPECT_EQ(units.GetUnitData("Unit_3").Sprite(), "Creature_3");
    // Addresses are compared here, not contents: two equal copies of a behaviour would fail. The
    // check after it makes sure that sharing goes by name and that not every creature gets the
    // same object.
    EXPECT_EQ(units.GetUnitData("Unit_1").UnitAiDataPointer(),
              units.GetUnitData("Unit_2").UnitAiDataPointer())
        << "creatures naming one behaviour share it";
    EXPECT_NE(units.GetUnitData("Unit_1").UnitAiDataPointer(),
              units.GetUnitData("Unit_3").UnitAiDataPointer());
    EXPECT_EQ(units.GetUnitData("Unit_3").UnitAiData().MoveDelay(), (MinMaxFloat{0.5f, 1.5f}));
    // The settings are compared as a whole list, so their order counts as well as their values.
    EXPECT_EQ(units.UnitTapCriticalData().Settings(),
              (std::vector<CriticalSettings>{{0.1f, 5}, {0.3f, 2}}));
    EXPECT_EQ(units.BonusEvolutionData().Interval(), TimeSpan::FromSeconds(240));
    // The offset is negative, so a check that refuses negative numbers, as the one on intervals
    // does, must not be applied to this field.
    EXPECT_EQ(units.BonusEvolutionData().MinLevelOffset(), -6);
    EXPECT_EQ(units.AvailableForBuyingIndexOffset(), 3);
}

TEST(DatabaseFactoryTest, NamedRewardsBecomeOneSharedObjectEach) {
    const auto database = BuildDatabase(SmallDatabaseJson());
    const auto& chest = database->FlyingChestData().PossibleRewards();
    ASSERT_EQ(chest.size(), 2u);
    // A chance of 3 is accepted here, so a reward's chance is not held to the range from 0 to 1.
    // That range applies to the critical tap's `Chance`, where a row below has 1.5 refused.
    EXPECT_FLOAT_EQ(chest[0].Chance, 3);
    EXPECT_EQ(As<IncomeDependsPossibleReward>(chest[0].Reward).Modificator(), 60);
    EXPECT_EQ(As<CurrencyPossibleReward>(chest[1].Reward).Value(), Hard("5"));

    const auto& interstition = database->InterstitionData().PossibleRewards();
    // Both sides are pointers, so this holds only if the two lists refer to the same object. A
    // factory that built a new reward for each mention would give equal values and still fail
    // here.
    EXPECT_EQ(interstition[0].Reward, chest[1].Reward)
        << "\"Gems\" is one object wherever it is named";
    const auto& boost = As<BoosterPossibleReward>(interstition[1].Reward);
    EXPECT_EQ(boost.Type(), BoosterTypes::BirthrateBoost_x2);
    EXPECT_EQ(boost.Duration(), TimeSpan::FromMinutes(10));

    const RouletteData& roulette = database->RouletteData();
    EXPECT_EQ(roulette.DefaultPrice(), (CurrencyValue{"Spin", 1}));
    EXPECT_EQ(roulette.AlternativePrice(), Hard("3"));
    const RouletteSlotData* low = roulette.GetRouletteSlotData("Creature_low");
    const RouletteSlotData* high = roulette.GetRouletteSlotData("Creature_high");
    // A slot is returned as a pointer, so both are checked, fatally, before they are dereferenced.
    ASSERT_TRUE(low && high);
    // The two slots name the same reward under different numbers, 2 in one and 3 in the other, and
    // still have to reach one object.
    EXPECT_EQ(low->TryGetRewardData(2)->PossibleReward, high->TryGetRewardData(3)->PossibleReward);
    EXPECT_EQ(As<CreaturePossibleReward>(low->TryGetRewardData(2)->PossibleReward)
                  .MaxOpenedUnitLevelOffset(),
              -2);
    // The chances are kept as written and need not add up to 1: these come to 2.55. Their count is
    // fixed, though, and a row below has a list of two refused.
    EXPECT_EQ(roulette.GetRouletteSlotData("Coins")->Chances(),
              (std::vector<float>{2, 0.3f, 0.25f}));

    const IMissionData* walk = database->MissionsData().TryGetData("Mission_Walk");
    ASSERT_NE(walk, nullptr);
    // The list of rewards is an optional inside the mission, so two things can be absent: the
    // mission, as a null pointer, and its list. Both are ruled out before `at` is used.
    ASSERT_TRUE(walk->PossibleRewards().has_value());
    EXPECT_EQ(walk->PossibleRewards()->at(0), chest[1].Reward);
    const auto& random = As<RandomCreaturePossibleReward>(walk->PossibleRewards()->at(2));
    EXPECT_EQ(random.MinOpenedUnitLevelOffset(), -3);
    EXPECT_EQ(random.MaxOpenedUnitLevelOffset(), -1);
}

TEST(DatabaseFactoryTest, BuildsMissionsWithTheirNamesAsIds) {
    const auto database = BuildDatabase(SmallDatabaseJson());
    const MissionsData& missions = database->MissionsData();
    ASSERT_EQ(missions.MissionDatas().size(), 2u);
    EXPECT_EQ(missions.MissionDatas()[0]->Id(), "Mission_Walk");
    EXPECT_EQ(missions.MissionDatas()[0]->Name(), "MissionName_Walk");
    EXPECT_EQ(missions.MissionDatas()[0]->Duration(), TimeSpan::FromMinutes(10));
    // The tutorial mission is the same object as the entry in the list, not a second one built
    // from the same record.
    EXPECT_EQ(missions.TutorialMission(), missions.MissionDatas()[0]);
    EXPECT_FALSE(missions.MissionDatas()[1]->PossibleRewards().has_value())
        << "an empty list is no list";
    EXPECT_EQ(missions.AdsReduceDuration(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(missions.OpenedCreatureLevelRequired(), 4);

    // Leaving the field out has to give the same result as the empty list above. `PossibleRewards`
    // is thus an optional field, unlike `Sprite` of a creature, whose absence stops the build in a
    // row below.
    Json withoutList = SmallDatabaseJson();
    withoutList["MissionDataContainers"]["Mission_Empty"].erase("PossibleRewards");
    // The database has no name here and lives until the end of the statement, which is enough
    // because only a bool is taken from it.
    EXPECT_FALSE(BuildDatabase(withoutList)
                     ->MissionsData()
                     .MissionDatas()[1]
                     ->PossibleRewards()
                     .has_value());
}

TEST(DatabaseFactoryTest, BuildsShopCurrencyAndServiceRecords) {
    const auto database = BuildDatabase(SmallDatabaseJson());
    const MarketData& market = database->MarketData();
    // Fatal on failure, since entry 0 is read next.
    ASSERT_EQ(market.BoosterMarketEntryDatas().size(), 1u);
    const BoosterMarketEntryData& booster = market.BoosterMarketEntryDatas()[0];
    EXPECT_EQ(booster.Type(), BoosterTypes::IncreaseSoftCurrencyIncome_x4);
    EXPECT_EQ(booster.Duration(), TimeSpan::FromHours(1));
    EXPECT_EQ(booster.Price(), Hard("40"));
    const HardCurrencyMarketEntryData& pack = market.HardCurrencyMarketEntryDatas()[0];
    EXPECT_EQ(pack.Reward(), Hard("80"));
    EXPECT_EQ(pack.Price(), "-");
    EXPECT_EQ(pack.ProductId(), "hard_pack_small");
    EXPECT_EQ(market.HardCurrencyAdsMarketEntryData().Price(), "Ads");
    EXPECT_EQ(market.HardCurrencyAdsMarketEntryData().ProductId(), "");
    EXPECT_EQ(market.SoftCurrencyMarketEntryDatas()[0].Modificator(), 3600);
    EXPECT_EQ(market.SoftCurrencyMarketEntryDatas()[0].Price(), Hard("10"));
    EXPECT_EQ(market.DisableAdsPrice(), "-");

    EXPECT_EQ(database->MoreGoldData().X2Duration(), TimeSpan::FromMinutes(10));
    EXPECT_EQ(database->MoreGoldData().X4Duration(), TimeSpan::FromMinutes(5));
    EXPECT_EQ(database->VipData().Price(), "-");
    EXPECT_EQ(database->VipData().HardCurrencyEveryDayBonus(), Hard("30"));
    EXPECT_FLOAT_EQ(database->VipData().HardCurrencyBoostRate(), 1.5f);
    EXPECT_EQ(database->FlyingChestData().Interval(), TimeSpan::FromMinutes(5));
    EXPECT_EQ(database->InterstitionData().Interval(), TimeSpan::FromMinutes(3));

    const CurrencyDatas& currencies = database->CurrencyDatas();
    EXPECT_FALSE(currencies.GetCurrencyData("Soft").IsAutoRecoverable())
        << "its RecoverInterval is ignored";
    const CurrencyData& spin = currencies.GetCurrencyData("Spin");
    // `AutoRecoverableData()` is dereferenced below, so the currency must be known to refill
    // itself first; for \"Soft\", which does not, there is nothing to rely on there.
    ASSERT_TRUE(spin.IsAutoRecoverable());
    EXPECT_EQ(spin.AutoRecoverableData()->RecoverInterval(), TimeSpan::FromMinutes(20));
    EXPECT_EQ(spin.AutoRecoverableData()->RecoverValue(), 1);
    EXPECT_EQ(spin.MaxCount(), 5);

    EXPECT_EQ(
        database->BoostersData().GetBoosterData(BoosterTypes::IncreaseSoftCurrencyIncome_x2).Icon(),
        "Booster_x2");
    EXPECT_EQ(database->BoostersData().GetBoosterData(BoosterTypes::CreaturesSale_25).Icon(),
              "Booster_Sale");

    const OffersData& offers = database->OffersData();
    // An offer is found by its C++ type here, so no id is needed and the result already has the
    // right type.
    const auto& starterKit = offers.GetOfferData<StarterKitOfferData>();
    EXPECT_EQ(starterKit.Reward(), Hard("150"));
    EXPECT_EQ(starterKit.Duration(), TimeSpan::FromHours(6));
    EXPECT_EQ(starterKit.Price(), "-");
    EXPECT_EQ(offers.GetOfferData<SpinMasterOfferData>().AddMaxSpinCount(), 5);
    EXPECT_EQ(offers.GetOfferData<MultiplyBonusOfferData>().Count(), 4);
    // The same offer is reached by its id and by its type. Comparing addresses proves that both
    // lookups lead to one object, so the two ways cannot disagree about its contents.
    EXPECT_EQ(&offers.GetOfferData(Guid::Parse("31db5701-c700-493e-a686-329f1408a618")),
              &offers.GetOfferData<SpinMasterOfferData>());

    EXPECT_EQ(database->LocalizationData().GetLanguage("ru"), "ru");
    // A device language without a pair of its own falls back to the default: \"de\" gives \"en\",
    // while \"ru\" above is matched directly.
    EXPECT_EQ(database->LocalizationData().GetLanguage("de"), "en");
    EXPECT_EQ(database->SocialNetworksData().SocialNetworkDatas()[0].CompatibilityLanguages(),
              (std::vector<std::string>{"en"}));
    EXPECT_EQ(database->RateUsData().PlanetNumberUnitNumberShowWindow(),
              (std::vector<IntIntPair>{{1, 2}}));
    EXPECT_TRUE(database->TutorialData().Enabled());
    EXPECT_EQ(database->TutorialData().TutorialBranchDatas()[1].StepCount(), 2);
    EXPECT_EQ(database->AudioData().NewEra(), "Sounds/NewEra");
    EXPECT_EQ(database->AudioData().CreaturesMerge(), "Sounds/Merge");
}

// The required id is written with braces and in upper case, while the branch it names is listed
// without braces. The build succeeds only if both are parsed to a GUID before they are compared;
// comparing the texts would report that the id is not a branch.
TEST(DatabaseFactoryTest, TutorialBranchesAreKnownByGuidWhateverTheCase) {
    Json document = SmallDatabaseJson();
    document["TutorialData"]["TutorialBranchDatas"][1]["RequiredBranchIds"][0] =
        "{90436E92-80CE-4914-81A3-D757144E6D9A}";
    EXPECT_EQ(BuildDatabase(document)->TutorialData().TutorialBranchDatas().size(), 2u);
}

// A repeated offer id is no error, unlike a repeated planet, era or creature id. The document
// lists four offers after the copy is added, but three remain, and the one with 8 extra spins has
// taken the place of the one with 5.
TEST(DatabaseFactoryTest, ALaterOfferWithTheSameIdReplacesTheEarlier) {
    Json document = SmallDatabaseJson();
    Json again = document["OffersData"]["Offers"][1];
    again["AddMaxSpinsCount"] = 8;
    document["OffersData"]["Offers"].push_back(again);
    const auto database = BuildDatabase(document);
    EXPECT_EQ(database->OffersData().OfferDatas().size(), 3u);
    EXPECT_EQ(database->OffersData().GetOfferData<SpinMasterOfferData>().AddMaxSpinCount(), 8);
}

// Each broken file stops the build with the field at fault and a reason a designer can act on.
TEST(DatabaseFactoryTest, BrokenFilesFailWithTheirOwnMessage) {
    using Change = std::function<void(Json&)>;
    // Builds a change that writes `value` at the pointer. Both are captured by copy, since the
    // change runs later, in the loop. Writing through a JSON pointer creates an object key that
    // does not exist yet, which is how the row with \"Prise\" adds an unknown field.
    const auto set = [](const char* pointer, Json value) -> Change {
        return [=](Json& document) { document[Json::json_pointer(pointer)] = value; };
    };
    // Removing a field takes the parent and the name apart, because a JSON object erases its own
    // keys. The expected pointer in such a row names the field that is gone.
    const auto erase = [](const char* parent, const char* field) -> Change {
        return [=](Json& document) { document[Json::json_pointer(parent)].erase(field); };
    };
    // `pointer` has to match exactly, while `reason` and `record` only need to occur in the
    // error's texts. The pointer is where the error is reported, which is not always where the
    // change was made: a bad mix of chest rewards is reported at the whole list, and a price out
    // of range at the planet.
    struct Case {
        Change change;
        const char* pointer;
        const char* reason;
        const char* record = "";
    };
    // Each row breaks one thing. The number rows sit just past a limit: 2147483648 is 2^31, one
    // above the largest signed 32-bit number, 4294967296 is 2^32, and 18446744073709551615 does
    // not even fit a signed 64-bit one. In the loop rows, Era_A already leads to Era_B, so
    // pointing Era_B back at Era_A closes the circle, and the error names the link that closes it.
    // 1e30 fits a float, whose limit is about 3.4e38, so that refusal comes from the price
    // computed with it.
    const Case cases[] = {
        {set("/PlanetsData/PlanetDatas/1/Price", "7X"), "/PlanetsData/PlanetDatas/1/Price",
         "Incorrect format: \"7X\"", "planet \"Planet_B\""},
        {set("/PlanetsData/PlanetDatas/1/UnitPriceModificator", "1.5"),
         "/PlanetsData/PlanetDatas/1/UnitPriceModificator", "Incorrect format: \"1.5\""},
        {set("/UnitsData/UnitDatas/2/Id", "Unit_1"), "/UnitsData/UnitDatas/2/Id",
         "duplicate creature id \"Unit_1\": already used at /UnitsData/UnitDatas/0/Id"},
        {set("/ErasData/EraDatas/2/Id", "Era_A"), "/ErasData/EraDatas/2/Id",
         "duplicate era id \"Era_A\""},
        {set("/PlanetsData/PlanetDatas/1/Id", "Planet_A"), "/PlanetsData/PlanetDatas/1/Id",
         "duplicate planet id \"Planet_A\""},
        {set("/PlanetsData/PlanetDatas/1/PiggyBankUpgradeData/Id", "A_Piggy"),
         "/PlanetsData/PlanetDatas/1/PiggyBankUpgradeData/Id", "duplicate upgrade id \"A_Piggy\""},
        {set("/CurrenciesData/CurrencyDatas/2/Key", "Soft"), "/CurrenciesData/CurrencyDatas/2/Key",
         "duplicate currency key \"Soft\""},
        {set("/LocalizationData/SystemLanguagePairs/1/SystemLanguage", "en"),
         "/LocalizationData/SystemLanguagePairs/1/SystemLanguage",
         "duplicate system language \"en\""},
        {set("/TutorialData/TutorialBranchDatas/1/Id", "90436E92-80CE-4914-81A3-D757144E6D9A"),
         "/TutorialData/TutorialBranchDatas/1/Id", "duplicate tutorial branch id"},
        {set("/MissionsData/MissionDatas/1", "Mission_Walk"), "/MissionsData/MissionDatas/1",
         "duplicate mission \"Mission_Walk\""},
        {set("/VipData/HardCurrencyEveryDayBonus", "30 gems"), "/VipData/HardCurrencyEveryDayBonus",
         "\"30 gems\" is not a whole number in text"},
        {set("/OffersData/Offers/0/Id", "starter-kit"), "/OffersData/Offers/0/Id",
         "\"starter-kit\" is not a GUID"},
        {set("/PossibleRewardContainers/Coins/Kind", "LotteryRewardDataContainer"),
         "/PossibleRewardContainers/Coins/Kind",
         "Not implemented for type LotteryRewardDataContainer", "possible reward \"Coins\""},
        {set("/OffersData/Offers/2/Kind", "DailyDealOfferDataContainer"),
         "/OffersData/Offers/2/Kind", "Not implemented for type DailyDealOfferDataContainer"},
        {set("/FlyingChestDataContainer/PossibleRewardChanceContainers/1/Reward", ""),
         "/FlyingChestDataContainer/PossibleRewardChanceContainers/1/Reward", "missing object"},
        // The chest's preview shows a range of crystals and one of coins (income pays coins).
        {set("/FlyingChestDataContainer/PossibleRewardChanceContainers/1/Reward", "Boost"),
         "/FlyingChestDataContainer/PossibleRewardChanceContainers",
         "needs at least one \"Hard\" currency reward"},
        {set("/FlyingChestDataContainer/PossibleRewardChanceContainers/0/Reward", "Gems"),
         "/FlyingChestDataContainer/PossibleRewardChanceContainers",
         "needs at least one \"Soft\" currency reward"},
        {set("/RouletteData/RouletteSlotDatas/0/RouletteSlotRewards/1/PossibleReward", nullptr),
         "/RouletteData/RouletteSlotDatas/0/RouletteSlotRewards/1/PossibleReward",
         "missing object"},
        {set("/InterstitionDataContainer/PossibleRewards/0/Reward", "Diamonds"),
         "/InterstitionDataContainer/PossibleRewards/0/Reward",
         "\"Diamonds\" is not a record of /PossibleRewardContainers"},
        {set("/UnitsData/UnitDatas/4/UnitAiData", "Sleepy"), "/UnitsData/UnitDatas/4/UnitAiData",
         "\"Sleepy\" is not a record of /UnitAiDataContainers", "creature \"Unit_5\""},
        {set("/MissionsData/MissionDatas/1", "Mission_Fly"), "/MissionsData/MissionDatas/1",
         "\"Mission_Fly\" is not a record of /MissionDataContainers"},
        {erase("/UnitsData/UnitDatas/0", "Sprite"), "/UnitsData/UnitDatas/0/Sprite",
         "missing field \"Sprite\""},
        {erase("", "RouletteData"), "/RouletteData", "missing field \"RouletteData\""},
        {set("/PlanetsData/PlanetDatas/0/Prise", "5"), "/PlanetsData/PlanetDatas/0/Prise",
         "unknown field \"Prise\""},
        {set("/PlanetsData/PlanetDatas/0/TapModificatorRate", "2"),
         "/PlanetsData/PlanetDatas/0/TapModificatorRate",
         "expected a whole number, found the text \"2\""},
        {set("/PlanetsData/PlanetDatas/0/TapModificatorRate", 2.5),
         "/PlanetsData/PlanetDatas/0/TapModificatorRate", "expected a whole number, found 2.5"},
        {set("/MoreGoldData/UnitLevelRequired", 4294967296LL), "/MoreGoldData/UnitLevelRequired",
         "does not fit 32 bits"},
        {set("/FlyingChestDataContainer/IntervalSeconds", -1),
         "/FlyingChestDataContainer/IntervalSeconds", "must not be negative"},
        {set("/UnitsData/UnitTapCriticalData/Settings/0/Chance", 1.5),
         "/UnitsData/UnitTapCriticalData/Settings/0/Chance", "between 0 and 1"},
        {set("/CurrenciesData/CurrencyDatas/2/RecoverInterval", 0),
         "/CurrenciesData/CurrencyDatas/2/RecoverInterval", "a refill interval must be above 0"},
        {set("/ErasData/EraDatas/0/UnitDataIds", Json::array()), "/ErasData/EraDatas/0/UnitDataIds",
         "at least one creature"},
        {set("/PlanetsData/PlanetDatas/0/StartEraDataId", "Era_Z"),
         "/PlanetsData/PlanetDatas/0/StartEraDataId",
         "\"Era_Z\" is not an era of /ErasData/EraDatas", "planet \"Planet_A\""},
        {set("/ErasData/EraDatas/0/UnitDataIds/1", "Unit_9"), "/ErasData/EraDatas/0/UnitDataIds/1",
         "\"Unit_9\" is not a creature of /UnitsData/UnitDatas", "era \"Era_A\""},
        {set("/ErasData/EraDatas/0/NextEraIds/0", "Era_Z"), "/ErasData/EraDatas/0/NextEraIds/0",
         "is not an era"},
        // The era chain: no era listed twice, no loop back to an era already on the way.
        {set("/ErasData/EraDatas/0/NextEraIds", Json::array({"Era_B", "Era_B"})),
         "/ErasData/EraDatas/0/NextEraIds/1", "the era \"Era_B\" is listed twice"},
        {set("/ErasData/EraDatas/1/NextEraIds", Json::array({"Era_A"})),
         "/ErasData/EraDatas/1/NextEraIds/0", "the eras loop: \"Era_A\" -> \"Era_B\" -> \"Era_A\""},
        {set("/ErasData/EraDatas/1/NextEraIds", Json::array({"Era_B"})),
         "/ErasData/EraDatas/1/NextEraIds/0", "the eras loop: \"Era_B\" -> \"Era_B\""},
        {set("/MissionsData/TutorialMissionId", "Mission_Swim"), "/MissionsData/TutorialMissionId",
         "\"Mission_Swim\" is not a mission"},
        {set("/PlanetsData/PlanetDatas/0/EggTimerUpgradeData/Levels/0/Currency", "soft"),
         "/PlanetsData/PlanetDatas/0/EggTimerUpgradeData/Levels/0/Currency",
         "\"soft\" is not a currency", "planet \"Planet_A\", upgrade \"A_EggTimer\""},
        {set("/PossibleRewardContainers/Gems/Currency", "Gems"),
         "/PossibleRewardContainers/Gems/Currency", "\"Gems\" is not a currency"},
        {set("/TutorialData/TutorialBranchDatas/1/RequiredBranchIds/0",
             "846be2dc-69ac-4945-a80b-3bd7ba2807b8"),
         "/TutorialData/TutorialBranchDatas/1/RequiredBranchIds/0", "is not a branch"},
        {set("/MarketData/BoosterMarketEntryDatas/0/Type", 7),
         "/MarketData/BoosterMarketEntryDatas/0/Type", "expected a value from 0 to 3, found 7"},
        {set("/RouletteData/RouletteSlotDatas/1/Chances", Json::array({1, 0.5})),
         "/RouletteData/RouletteSlotDatas/1/Chances", "needs three values",
         "roulette slot \"Creature_low\""},
        {set("/RouletteData/RouletteSlotDatas/1/Chances/2", "half"),
         "/RouletteData/RouletteSlotDatas/1/Chances/2", "expected a number"},
        {set("/SocialNetworksData/SocialNetworkDatas/0/Url", "http://social.example"),
         "/SocialNetworksData/SocialNetworkDatas/0/Url", "must be an https:// address"},
        {set("/UnitAiDataContainers/Busy/ActionDelay/Max", 1),
         "/UnitAiDataContainers/Busy/ActionDelay/Max", "must not be below Min",
         "creature behaviour \"Busy\""},
        {set("/LocalizationData/DefaultLanguage", "de"), "/LocalizationData/DefaultLanguage",
         "is not one of"},
        {set("/LocalizationData/SystemLanguagePairs/0/SystemLanguage", "English"),
         "/LocalizationData/SystemLanguagePairs/0/SystemLanguage",
         "expected a device language code"},
        {set("/ErasData", Json::array()), "/ErasData",
         "expected a record (a JSON object), found array"},
        {set("/PlanetsData/PlanetDatas", Json::array()), "/PlanetsData/PlanetDatas",
         "at least one planet"},
        // Numbers beyond the field's type and negative caps and prices.
        {set("/PlanetsData/PlanetDatas/0/TapModificatorRate", 18446744073709551615ull),
         "/PlanetsData/PlanetDatas/0/TapModificatorRate", "18446744073709551615 does not fit"},
        {set("/PlanetsData/PlanetDatas/0/TapModificatorRate", 2147483648ull),
         "/PlanetsData/PlanetDatas/0/TapModificatorRate", "does not fit 32 bits"},
        {set("/CurrenciesData/CurrencyDatas/0/MaxCount", -1),
         "/CurrenciesData/CurrencyDatas/0/MaxCount", "must not be negative"},
        {set("/MarketData/BoosterMarketEntryDatas/0/Price", "-40"),
         "/MarketData/BoosterMarketEntryDatas/0/Price", "must not be negative"},
        {set("/PlanetsData/PlanetDatas/0/EggTimerUpgradeData/Levels/0/Value", "-100"),
         "/PlanetsData/PlanetDatas/0/EggTimerUpgradeData/Levels/0/Value", "must not be negative"},
        // Prices beyond what their float formula holds, refused at load.
        {set("/PlanetsData/PlanetDatas/1/UnitBuyPriceIncreaseModificator", 1e30),
         "/PlanetsData/PlanetDatas/1", "price of creature 2 leaves the float range",
         "planet \"Planet_B\""},
        {[](Json& document) {
             // Here no single value is wrong; the length of the list is. The same known creature
             // is repeated up to 130 entries, so the check that every id names a creature still
             // passes and the growth of the price along the list is what stops the build.
             Json& units = document[Json::json_pointer("/ErasData/EraDatas/0/UnitDataIds")];
             // A copy, not a reference: `push_back` may move the array's elements, and a reference
             // to the first one would then dangle.
             const Json first = units[0];
             while (units.size() < 130) units.push_back(first);
         },
         "/PlanetsData/PlanetDatas/0", "price of creature", "planet \"Planet_A\""},
    };
    for (const Case& c : cases) {
        // A fresh document for each row keeps the breakage of one from hiding or causing the
        // failure of the next.
        Json document = SmallDatabaseJson();
        c.change(document);
        try {
            BuildDatabase(document);
            // Reached only when the build succeeded. It records a failure without throwing, so the
            // remaining rows still run. Only `DatabaseLoadError` is caught: any other exception
            // leaves the loop and fails the test at once.
            ADD_FAILURE() << "no failure for " << c.pointer << ": " << c.reason;
        } catch (const DatabaseLoadError& error) {
            // A document built in memory is reported under the bare file name; the file tests
            // below expect the full path instead.
            EXPECT_EQ(error.File(), "Database.json") << c.reason;
            EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.what();
            EXPECT_NE(error.Record().find(c.record), std::string::npos) << error.what();
            const std::string what = error.what();
            // `rfind` with position 0 can match only at the start, so a result of 0 means that the
            // message begins with the file and the pointer, as in \"Database.json:
            // /VipData/HardCurrencyEveryDayBonus\".
            EXPECT_EQ(what.rfind(std::string("Database.json: ") + c.pointer, 0), 0u) << what;
        }
    }
}

// The bad amount has 300 characters: the first 80 are quoted and the other 220 are only counted.
// The limit of 200 on the whole reason makes sure that the long value is not repeated elsewhere in
// it.
TEST(DatabaseFactoryTest, MessagesQuoteAShortPartOfALongOrBrokenValue) {
    Json document = SmallDatabaseJson();
    document["VipData"]["HardCurrencyEveryDayBonus"] = std::string(300, 'x');
    try {
        BuildDatabase(document);
        ADD_FAILURE() << "a long bad amount was accepted";
    } catch (const DatabaseLoadError& error) {
        EXPECT_NE(error.Reason().find("\"" + std::string(80, 'x') + "\" (220 more bytes)"),
                  std::string::npos)
            << error.what();
        EXPECT_LT(error.Reason().size(), 200u) << error.what();
    }
    // C3 A9 is a complete two-byte character and stays as it is. FF never occurs in UTF-8, and the
    // final C3 lacks its second byte, so both come out as visible escapes, and the quoted text is
    // valid UTF-8 whatever the input held.
    EXPECT_EQ(RecordReader::Quote("caf\xC3\xA9 \xFF\xC3"), "\"caf\xC3\xA9 \\xFF\\xC3\"")
        << "valid UTF-8 stays, broken bytes are escaped";
}

// Gives each test a folder named after it, so tests of this fixture do not read or delete each
// other's `Database.json`.
class DatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind. The test of a missing file depends on it, since
        // an old `Database.json` would make the load succeed.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // Replaces the whole file, as opening the stream truncates it. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before a factory reads it.
    // Streaming a `std::string` writes its full length, including a NUL byte inside.
    void Write(const std::string& text) const { std::ofstream(folder / "Database.json") << text; }

    std::filesystem::path folder;
};

TEST_F(DatabaseFileTest, ReadsDatabaseJsonInTheResourcesFolder) {
    Write(SmallDatabaseJson().dump(2));
    // The provider adds the file name itself; callers pass only the folder.
    EXPECT_EQ(PathDatabaseContainerProvider(folder).FilePath(), folder / "Database.json");
    const auto database = DatabaseFactory(folder).Construct();
    EXPECT_EQ(database->PlanetsData().PlanetDatas().size(), 2u);
}

TEST_F(DatabaseFileTest, AMissingOrDamagedFileNamesItself) {
    const std::string path = (folder / "Database.json").string();
    try {
        // Nothing has been written yet, so this load meets an empty folder. This has to stay the
        // first step of the test.
        DatabaseFactory(folder).Construct();
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const DatabaseLoadError& error) {
        EXPECT_EQ(error.File(), path);
        EXPECT_NE(error.Reason().find("cannot open"), std::string::npos) << error.what();
    }

    Write("{\n  \"PlanetsData\": {\n    \"PlanetDatas\": [\n  }\n");
    try {
        DatabaseFactory(folder).Construct();
        ADD_FAILURE() << "a damaged file was accepted";
    } catch (const DatabaseLoadError& error) {
        EXPECT_EQ(error.File(), path);
        EXPECT_NE(error.Reason().find("not valid JSON"), std::string::npos) << error.what();
        EXPECT_NE(error.Reason().find("line 4"), std::string::npos) << error.what();
    }

    // Texts the JSON parser alone would take or not survive.
    const std::string valid = SmallDatabaseJson().dump(2);
    struct Case {
        std::string text;
        const char* reason;
    };
    // The first text needs its length of 19 given, one NUL and 18 characters, because a string
    // built from a plain literal would end at the NUL. The brackets are balanced, so only the
    // limit on depth refuses them, and 1e999 is beyond a double, which ends near 1.8e308.
    const Case texts[] = {
        {valid + std::string("\0{\"PlanetsData\":{}}", 19), "a NUL byte"},
        {std::string(100000, '[') + std::string(100000, ']'), "nesting deeper than 64"},
        {"{\"PlanetsData\": [1e999]}", "number overflow"},
    };
    for (const Case& c : texts) {
        Write(c.text);
        try {
            DatabaseFactory(folder).Construct();
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const DatabaseLoadError& error) {
            EXPECT_EQ(error.File(), path);
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.what();
        }
    }

    Json damaged = SmallDatabaseJson();
    // This file is valid JSON with a bad value, so it passes the reader and fails while the
    // records are built. That later stage has to name the full path as well.
    damaged["PlanetsData"]["PlanetDatas"][0]["Price"] = "ten";
    Write(damaged.dump(2));
    try {
        DatabaseFactory(folder).Construct();
        ADD_FAILURE() << "a damaged price was accepted";
    } catch (const DatabaseLoadError& error) {
        // Fixes the layout of the whole message from its first character: path, pointer, record in
        // brackets, then the reason. The end is left open, so the reason may go on to quote the
        // value.
        EXPECT_EQ(std::string(error.what())
                      .rfind(path + ": /PlanetsData/PlanetDatas/0/Price (planet \"Planet_A\"): "
                                    "Incorrect format",
                             0),
                  0u)
            << error.what();
    }
}

}  // namespace
}  // namespace game

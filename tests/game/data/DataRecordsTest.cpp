/*
 * Checks single data records built by hand, with no database file: eras, currencies, creatures,
 * languages, missions and boosters. What they share is lookup by key, and the tests pin how each
 * answers for a key it lacks: with MissingKeyError, -1, a null pointer or a default. Where a
 * repeated key is tried, DuplicateKeyError comes while the record is being filled, before anyone
 * can look it up.
 */
#include <gtest/gtest.h>

#include "game/data/BoostersData.h"
#include "game/data/CurrencyDatas.h"
#include "game/data/DuplicateKeyError.h"
#include "game/data/EraData.h"
#include "game/data/LocalizationData.h"
#include "game/data/MissingKeyError.h"
#include "game/data/MissionsData.h"
#include "game/data/UnitsData.h"

namespace game {
namespace {

// The creature ids are the one thing the tests vary. Designated initializers must follow the order
// in which EraDef declares its fields.
EraData Era(std::vector<std::string> unitIds) {
    return EraData(EraDef{.id = "Era",
                          .name = "EraName",
                          .newEraBigIcon = "Big",
                          .unitDataIds = std::move(unitIds),
                          .background = "Background",
                          .newEraIcon = "New",
                          .eraIconDefault = "Default",
                          .eraIconSelected = "Selected",
                          .nextEraIds = {}});
}

TEST(EraDataTest, UnitIndexAndLastUnit) {
    const EraData era = Era({"A", "B", "C"});
    EXPECT_EQ(era.GetUnitDataIndex("A"), 0);
    EXPECT_EQ(era.GetUnitDataIndex("C"), 2);
    EXPECT_EQ(era.GetUnitDataIndex("a"), -1) << "ids compare exactly";
    EXPECT_TRUE(era.ContainsUnitData("B"));
    EXPECT_FALSE(era.ContainsUnitData("D"));
    EXPECT_TRUE(era.IsLastUnit("C"));
    EXPECT_FALSE(era.IsLastUnit("A"));
    EXPECT_FALSE(era.IsLastUnit("B"));
    // The missing id has index -1, and -1 + 1 = 0 is not the 3 of this list. The sum meets the
    // length only in an empty era, as below.
    EXPECT_FALSE(era.IsLastUnit("D")) << "an id that is not in the era is not its last";

    EXPECT_TRUE(Era({"Only"}).IsLastUnit("Only"));
    EXPECT_TRUE(Era({}).IsLastUnit("Any")) << "-1 + 1 equals the length of an empty list";
}

TEST(CurrencyDatasTest, CapsRefillsAndLookups) {
    CurrencyDatas currencies;
    // The third argument is the cap and the last one the refill rule; with nullopt
    // IsAutoRecoverable is false.
    currencies.AddCurrencyData(CurrencyData("Soft", "Coin", 0, std::nullopt));
    currencies.AddCurrencyData(
        CurrencyData("Spin", "Ticket", 0, AutoRecoverableData(TimeSpan::FromMinutes(20), 1)));
    currencies.AddCurrencyData(CurrencyData("Hard", "Gem", 5, std::nullopt));

    const CurrencyData& soft = currencies.GetCurrencyData("Soft");
    EXPECT_FALSE(soft.IsLimited());
    EXPECT_FALSE(soft.IsAutoRecoverable());
    const CurrencyData& spin = currencies.GetCurrencyData("Spin");
    EXPECT_FALSE(spin.IsLimited()) << "a cap of 0 is no cap";
    EXPECT_TRUE(spin.IsAutoRecoverable()) << "refill does not need a cap";
    EXPECT_EQ(spin.AutoRecoverableData()->RecoverInterval(), TimeSpan::FromMinutes(20));
    EXPECT_TRUE(currencies.GetCurrencyData("Hard").IsLimited());

    // The change goes to the record held inside currencies. The next line looks it up again, so a
    // lookup that handed out a copy would fail there.
    currencies.GetCurrencyData("Spin").SetMaxCount(10);  // the spin-master offer
    EXPECT_EQ(currencies.GetCurrencyData("Spin").MaxCount(), 10);
    ASSERT_EQ(currencies.Values().size(), 3u);
    EXPECT_EQ(currencies.Values()[1].Key(), "Spin") << "authored order is kept";

    EXPECT_THROW(currencies.GetCurrencyData("soft"), MissingKeyError);
    // The key alone decides: a different name does not make this a second currency.
    EXPECT_THROW(currencies.AddCurrencyData(CurrencyData("Hard", "Other", 0, std::nullopt)),
                 DuplicateKeyError);
}

TEST(UnitsDataTest, LooksUpCreaturesAndRejectsARepeatedId) {
    const auto behaviour = std::make_shared<const UnitAiData>(MinMaxFloat{1, 2}, MinMaxFloat{3, 4});
    // Builds creatures that share one behaviour pointer. The list is filled without any check on
    // ids, so a repeat can come to light only when UnitsData takes it.
    const auto build = [&behaviour](std::vector<std::string> ids) {
        std::vector<UnitData> units;
        for (std::string& id : ids) units.emplace_back(id, id + "_name", id + "_sprite", behaviour);
        return UnitsData(std::move(units), UnitTapCriticalData({}),
                         BonusEvolutionData(-5, -1, 0.5f, {}), 3);
    };
    const UnitsData units = build({"Egg", "Chick"});
    EXPECT_EQ(units.GetUnitData("Chick").Sprite(), "Chick_sprite");
    // Compares addresses, so two equal copies of the behaviour would fail.
    EXPECT_EQ(&units.GetUnitData("Egg").UnitAiData(), &units.GetUnitData("Chick").UnitAiData());
    EXPECT_THROW(units.GetUnitData("Hen"), MissingKeyError);
    // A try block in place of EXPECT_THROW, because the key carried by the error is checked too.
    try {
        build({"Egg", "Chick", "Egg"});
        ADD_FAILURE() << "a repeated creature id was accepted";
    } catch (const DuplicateKeyError& error) {
        EXPECT_EQ(error.Key(), "Egg");
    }
}

TEST(LocalizationDataTest, MapsSystemLanguagesWithEnglishByDefault) {
    // The arguments are the shipped codes, the default and the pairs from device language to
    // shipped code. "be" is not shipped, but its pair leads to "ru"; "fr" has neither and falls
    // back to "en".
    const LocalizationData localization({"en", "ru", "de"}, "en",
                                        {{"ru", "ru"}, {"be", "ru"}, {"en", "en"}});
    EXPECT_EQ(localization.GetLanguage("ru"), "ru");
    EXPECT_EQ(localization.GetLanguage("de"), "de") << "a shipped code needs no pair";
    EXPECT_EQ(localization.GetLanguage("fr"), "en");
    EXPECT_EQ(localization.GetLanguage("be"), "ru");
    EXPECT_EQ(localization.GetLanguage(""), "en");
    // The second pair is refused even though it agrees with the first.
    EXPECT_THROW(LocalizationData({"en"}, "en", {{"en", "en"}, {"en", "en"}}), DuplicateKeyError);
}

TEST(MissionsDataTest, FindsMissionsByIdAfterBeingMoved) {
    std::vector<MissionData> missions;
    missions.emplace_back("Walk", "WalkName", std::nullopt, TimeSpan::FromMinutes(30));
    missions.emplace_back("Tutorial", "TutorialName", std::nullopt, TimeSpan::FromMinutes(2));
    MissionsData authored("Tutorial", 12, std::move(missions), TimeSpan::FromMinutes(30));
    // The move comes before any lookup: whatever the record uses to find its missions must still
    // lead to them in the new object.
    const MissionsData data(std::move(authored));

    ASSERT_NE(data.TutorialMission(), nullptr);
    EXPECT_EQ(data.TutorialMission()->Name(), "TutorialName");
    ASSERT_EQ(data.MissionDatas().size(), 2u);
    EXPECT_EQ(data.MissionDatas()[0]->Id(), "Walk");
    EXPECT_EQ(data.MissionDatas()[1], data.TryGetData("Tutorial"));
    EXPECT_EQ(data.TryGetData("walk"), nullptr);

    // An unknown tutorial id is no error in this record and gives null. The database build is
    // stricter and refuses it, as DatabaseFactoryTest shows.
    const MissionsData withoutTutorial("Gone", 1, {}, TimeSpan::Zero());
    EXPECT_EQ(withoutTutorial.TutorialMission(), nullptr);
}

TEST(BoostersDataTest, OneRecordPerType) {
    // The four arguments have the same type, so swapping two would still compile; the distinct
    // icons below would show it.
    const BoostersData boosters(BoosterData("x2"), BoosterData("x4"), BoosterData("birth"),
                                BoosterData("sale"));
    EXPECT_EQ(boosters.GetBoosterData(BoosterTypes::IncreaseSoftCurrencyIncome_x2).Icon(), "x2");
    EXPECT_EQ(boosters.GetBoosterData(BoosterTypes::IncreaseSoftCurrencyIncome_x4).Icon(), "x4");
    EXPECT_EQ(boosters.GetBoosterData(BoosterTypes::BirthrateBoost_x2).Icon(), "birth");
    EXPECT_EQ(boosters.GetBoosterData(BoosterTypes::CreaturesSale_25).Icon(), "sale");
    // The types run from 0 to 3, so 4 is the first value past them.
    EXPECT_THROW(boosters.GetBoosterData(static_cast<BoosterTypes>(4)), MissingKeyError);
}

}  // namespace
}  // namespace game

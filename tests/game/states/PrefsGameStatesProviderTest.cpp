/*
 * Checks how the saved game root is created, loaded, mended, kept aside and deleted, with an
 * in-memory store in place of real preferences. The tests pass one shared database and a fixed
 * start time to Load, then compare the states in memory with the text under the key GameStates.
 * Load does its own writing: a default game or a mended one is saved before it returns, while a
 * sound saved game causes no write. Text that can't be used at all gives way to a default game,
 * whereas unknown ids only cost the entries that name them; in both cases the old text goes to
 * GameStates.unreadable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ScopedLogCapture.h"
#include "engine/core/Time.h"
#include "game/data/DatabaseFactory.h"
#include "game/foundation/CurrencyValue.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/UnreadableStates.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace game {
namespace {

class PrefsGameStatesProviderTest : public ::testing::Test {
protected:
    // The database is built once and shared by the whole suite, so a test must not change it.
    // release() takes the pointer away from its smart pointer, which leaves the delete to
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct().release();
    }
    static void TearDownTestSuite() { delete database; }

    // The planet a default game is expected to start on, and the one a lost selection falls back
    // to. front() needs at least one planet in the data.
    static const PlanetData& FirstPlanet() { return database->PlanetsData().PlanetDatas().front(); }

    static Database* database;
    // A fixed instant rather than the real clock: its tick count is searched for in the saved text
    // below, so it has to be the same value throughout a test.
    const DateTime start = DateTime(2026, 12, 23, 11, 0, 0, DateTimeKind::Local);
    // The framework makes a new fixture object for each test, so each test begins with an empty
    // store.
    platform::InMemoryPreferenceStore store;
};

Database* PrefsGameStatesProviderTest::database = nullptr;

TEST_F(PrefsGameStatesProviderTest, AFirstStartWritesTheDefaultGameAtOnce) {
    engine::ScopedLogCapture log;
    PrefsGameStatesProvider provider(store);
    provider.Load(*database, start);
    // A missing key is an ordinary first start and not damage, so it must not raise a warning.
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(store.HasKey("GameStates"));
    EXPECT_TRUE(store.IsSaved());

    GameStates& states = provider.States();
    // The size is asserted, not merely expected, because indexing an empty list on the next line
    // would be undefined behaviour. The same holds for the eras and eggs below.
    ASSERT_EQ(states.PlanetStates().size(), 1u);
    const PlanetState& planet = *states.PlanetStates()[0];
    EXPECT_EQ(planet.DataId(), FirstPlanet().Id());
    EXPECT_TRUE(planet.WasOpened());
    ASSERT_EQ(planet.EraStates().size(), 1u);
    const EraState& era = *planet.EraStates()[0];
    EXPECT_EQ(era.DataId(), FirstPlanet().StartEraId());
    EXPECT_EQ(era.LastSpawnEggDateTime(), start);
    ASSERT_EQ(era.EggStates().size(), 1u);
    EXPECT_EQ(era.EggStates()[0]->Position(), (RelativeScreenPosition{0.5f, 0.5f}));
    EXPECT_TRUE(era.UnitStates().empty());
    // A new game starts with its spins filled up to the cap from the data. The check that the cap
    // is above zero keeps the comparison after it from passing on an empty balance.
    const int spinCap = database->CurrencyDatas().GetCurrencyData(CurrencyKeys::Spin).MaxCount();
    EXPECT_GT(spinCap, 0);
    EXPECT_EQ(states.GetCurrencyStates().GetCurrencyState(CurrencyKeys::Spin).Value(),
              BigInteger(spinCap));
    // GetCurrencyState can add a currency that is not there yet, as the tests below rely on, so
    // only Spin is asked for before this count.
    EXPECT_EQ(states.GetCurrencyStates().Currencies().Count(), 1u)
        << "other currencies start absent";
    // Compares addresses: the selected planet has to be the very object in the list and not a
    // copy, or changes to one would miss the other.
    EXPECT_EQ(states.SelectedPlanetState(), &planet);
    EXPECT_EQ(states.LastIngameTime(), start)
        << "the in-game clock of a new game starts at the start time";
    EXPECT_EQ(*store.GetString("GameStates"), provider.Serialize());
}

TEST_F(PrefsGameStatesProviderTest, ARestartLoadsTheSavedGameUnchangedAndWritesNothing) {
    std::string saved;
    {
        // The first provider lives only in this block, so the second one can learn about the game
        // from nothing but the store.
        PrefsGameStatesProvider first(store);
        first.Load(*database, start);
        first.States()
            .GetCurrencyStates()
            .GetCurrencyState(CurrencyKeys::Soft)
            .SetValue(BigInteger(1500));
        // Ten minutes past the start, so that the saved clock differs both from the start time and
        // from the device time used below.
        first.States().SetLastIngameTime(start + TimeSpan::FromMinutes(10));
        first.Save();
        saved = *store.GetString("GameStates");
    }
    // Counted after the Save above, so that any increase comes from the second Load.
    const int writes = store.WriteCount();
    const int saves = store.SaveCount();
    PrefsGameStatesProvider restarted(store);
    // Load gets a time three days ahead. If it used that time for a game that already exists, the
    // serialized text would no longer equal the saved one.
    const DateTime deviceClockWithoutNetwork = start + TimeSpan::FromDays(3);
    restarted.Load(*database, deviceClockWithoutNetwork);
    EXPECT_EQ(store.WriteCount(), writes);
    EXPECT_EQ(store.SaveCount(), saves);
    EXPECT_EQ(restarted.Serialize(), saved);

    // Without a world time the in-game clock runs on from the saved value, not from the device.
    engine::Time sinceStart;
    // Four seconds of real time pass, so one update moves the clock from 11:10:00 to 11:10:04 on
    // 23 December. A clock taken from the device would stand at 26 December. The updater is built
    // after the four seconds were set and still has to count them in full.
    sinceStart.SetRealTime(4.0);
    LastIngameTimeProvider time(restarted);
    LastIngameTimeUpdater updater(time, sinceStart);
    updater.UpdateProcess();
    EXPECT_EQ(time.Time(), start + TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(4));
}

TEST_F(PrefsGameStatesProviderTest, ADamagedGameIsKeptAsideAndReplacedByTheDefault) {
    std::string good;
    {
        platform::InMemoryPreferenceStore scratch;
        PrefsGameStatesProvider provider(scratch);
        provider.Load(*database, start);
        // The offer's GUID and the booster put two patterns into the good text that cases below
        // look for: the list of 16 bytes and the key list holding 2.
        provider.States().OfferStates().push_back(
            std::make_unique<OfferState>(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
                                         Guid(), start, FirstPlanet().Id()));
        provider.States().GetBoosterState(BoosterTypes::BirthrateBoost_x2);
        provider.Save();
        good = provider.Serialize();
    }
    // Replaces the first match only. A pattern that isn't found fails the test, since the case
    // would otherwise run with undamaged text. EXPECT is used because ASSERT can't return from a
    // lambda that returns a value.
    const auto damage = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases run from text that is no JSON to JSON that parses but holds no playable game.
    // 3155378976000000000 is one tick past the last tick of year 9999. The two calendar cases
    // search from the field name on, so that they hit the in-game clock and not another date with
    // the same ticks; their patterns stop before the closing quote, which stays in place.
    const Case cases[] = {
        {"not JSON", "GameStates"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a JSON array", "[" + good + "]"},
        {"wrong types", damage(R"("_rated":false)", R"("_rated":"false")")},
        {"a GUID of 15 bytes", damage("[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255]",
                                      "[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238]")},
        {"dictionaries whose lists differ", damage(R"("_keys":[2],)", R"("_keys":[2,3],)")},
        {"ticks beyond year 9999", damage(std::to_string(start.Ticks()), "3155378976000000000")},
        {"an in-game clock at the end of the calendar",
         damage(R"("_lastIngameTimeSerializable":{"_valueStr":")" + std::to_string(start.Ticks()),
                R"("_lastIngameTimeSerializable":{"_valueStr":"3155378975999999999)")},
        {"a date text at the end of the calendar",
         damage(R"("_lastIngameTimeSerializable":{"_valueStr":")" + std::to_string(start.Ticks()),
                R"("_lastIngameTimeSerializable":{"_valueStr":"9999-12-31T23:59:59)")},
        {"no planets", R"({"_planetStates":[]})"},
    };
    for (const Case& c : cases) {
        // A new store for each case, so a text found under the unreadable key can't be left over
        // from the case before.
        platform::InMemoryPreferenceStore damaged;
        damaged.SetString("GameStates", c.text);
        engine::ScopedLogCapture log;
        PrefsGameStatesProvider provider(damaged);
        provider.Load(*database, start);
        EXPECT_TRUE(log.Contains(spdlog::level::warn, UnreadableStates::LoadFailedWarning))
            << c.name;
        // The old text has to be kept byte for byte, even when it was not JSON at all.
        EXPECT_EQ(damaged.GetString("GameStates.unreadable"), c.text) << c.name;
        ASSERT_EQ(provider.States().PlanetStates().size(), 1u) << c.name;
        EXPECT_EQ(provider.States().SelectedPlanetDataId(), FirstPlanet().Id()) << c.name;
        EXPECT_EQ(damaged.GetString("GameStates"), provider.Serialize())
            << c.name << ": the default is saved at once";
        EXPECT_TRUE(damaged.IsSaved()) << c.name;
    }
}

// A content update that removes a creature, an era, an upgrade, a currency, an offer or a
// planet must not break a player's game: what is gone is left out with a warning, everything
// else plays on, and the original text is kept aside.
TEST_F(PrefsGameStatesProviderTest, SavedIdsTheDataNoLongerHasAreLeftOut) {
    const PlanetData& planetData = FirstPlanet();
    // An id the data does have. It goes into several of the same lists as RemovedCreature, so the
    // test shows that the unknown entry goes and its neighbour stays.
    const std::string creature = database->UnitsData().UnitDatas().front().Id();
    std::string saved;
    {
        platform::InMemoryPreferenceStore scratch;
        PrefsGameStatesProvider provider(scratch);
        provider.Load(*database, start);
        GameStates& states = provider.States();
        PlanetState& planet = *states.PlanetStates()[0];
        EraState& era = *planet.EraStates()[0];
        era.AddUnitState(creature);
        era.AddUnitState("RemovedCreature");
        // A known creature inside an unknown era: it goes together with the era that holds it.
        planet.AddEraState("RemovedEra").AddUnitState(creature);
        planet.IncrementSoftCurrencyUnitBuyedCount("RemovedCreature");
        planet.IncrementSoftCurrencyUnitBuyedCount(creature);
        planet.IncrementHardCurrencyUnitBuyedCount("RemovedCreature");
        planet.AddUnitSpawned("RemovedCreature");
        planet.AddUnitSpawned(creature);
        planet.AddWaitingBox("RemovedCreature");
        planet.AddWaitingBox(creature);
        // Asking for an upgrade state is enough to create its entry, so the second call alone puts
        // the unknown upgrade into the saved text.
        planet.GetUpgradeState(planetData.EggTimerUpgradeData().Id()).IncrementUpgradeLevel();
        planet.GetUpgradeState("RemovedUpgrade");
        states.GetCurrencyStates().GetCurrencyState("RemovedCurrency").SetValue(BigInteger(5));
        states.GetCurrencyStates().GetCurrencyState(CurrencyKeys::Soft).SetValue(BigInteger(7));
        // The second GUID is the one the data has no offer for, and the warning looked for below
        // has to name it.
        states.OfferStates().push_back(std::make_unique<OfferState>(
            Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
            Guid::Parse("0f0e0d0c-0b0a-0908-0706-050403020100"), start, planetData.Id()));
        // The cast makes a booster type the data doesn't know; the enum itself has no check
        // against it.
        states.GetBoosterState(static_cast<BoosterTypes>(9));
        states.GetBoosterState(BoosterTypes::BirthrateBoost_x2);
        states.AddPlanetState("RemovedPlanet", "RemovedEra", start);
        // The selection points at the planet that will be left out, so the load must also choose
        // another one.
        states.SetSelectedPlanetDataId("RemovedPlanet");
        saved = provider.Serialize();
    }
    store.SetString("GameStates", saved);
    engine::ScopedLogCapture log;
    PrefsGameStatesProvider provider(store);
    provider.Load(*database, start);

    // Mending is not the same as giving up: the warning for a failed load must be absent, or the
    // player would have got a default game.
    EXPECT_FALSE(log.Contains(spdlog::level::warn, UnreadableStates::LoadFailedWarning));
    // Each dropped id must turn up in at least one log line, so that a lost entry can be traced.
    for (const char* gone :
         {"RemovedCreature", "RemovedEra", "RemovedUpgrade", "RemovedCurrency", "RemovedPlanet",
          "0f0e0d0c-0b0a-0908-0706-050403020100", "booster type 9"}) {
        const auto lines = log.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(gone) != std::string::npos;
        })) << gone;
    }
    EXPECT_EQ(store.GetString("GameStates.unreadable"), saved);
    EXPECT_EQ(store.GetString("GameStates"), provider.Serialize()) << "the mended root is saved";

    const GameStates& states = provider.States();
    ASSERT_EQ(states.PlanetStates().size(), 1u);
    EXPECT_EQ(states.SelectedPlanetDataId(), planetData.Id());
    const PlanetState& planet = *states.PlanetStates()[0];
    ASSERT_EQ(planet.EraStates().size(), 1u);
    const EraState& era = *planet.EraStates()[0];
    ASSERT_EQ(era.UnitStates().size(), 1u);
    EXPECT_EQ(era.UnitStates()[0]->DataId(), creature);
    EXPECT_EQ(era.EggStates().size(), 1u);
    // The known creature keeps its count of 1, while a creature without an entry counts as 0 and
    // does not fail.
    EXPECT_EQ(planet.GetSoftCurrencyUnitBuyedCount(creature), 1);
    EXPECT_EQ(planet.GetSoftCurrencyUnitBuyedCount("RemovedCreature"), 0);
    EXPECT_EQ(planet.GetHardCurrencyUnitBuyedCount("RemovedCreature"), 0);
    EXPECT_EQ(planet.UnitsWasSpawned(), std::vector<std::string>{creature});
    EXPECT_EQ(planet.WaitingBoxes(), std::vector<std::string>{creature});
    // Two remain: Spin, which the default game brought along, and Soft, which was added above.
    EXPECT_EQ(states.GetCurrencyStates().Currencies().Count(), 2u);
    EXPECT_EQ(states.GetCurrencyStates().Currencies().At(CurrencyKeys::Soft).Value(),
              BigInteger(7));
    EXPECT_TRUE(provider.States().OfferStates().empty());
    EXPECT_EQ(states.BoosterStates().Count(), 1u);
}

TEST_F(PrefsGameStatesProviderTest, AProgressResetDeletesOnlyTheGameTutorialAndMission) {
    PrefsSettingsStatesProvider settings(store);
    settings.Load("en");
    // Differs from the "en" handed to Load, so that a fallback to the default can't pass for the
    // saved language.
    settings.States().SetSelectedLanguage("ru");
    settings.Save();
    PrefsGameStatesProvider gameStates(store);
    gameStates.Load(*database, start);
    PrefsProgressReadWriter tutorial(store);
    // Something must be stored first, or the check that the Tutorial key is gone would prove
    // nothing.
    tutorial.SaveProgress(TutorialProgress{{{Guid(), 1, TutorialBranchStatus::Started}}});
    PrefsMissionsStatesProvider missions(store);
    missions.Load();

    // The settings share this store with the game, tutorial and missions, so each reset may delete
    // only its own key; clearing the whole store would lose the language.
    gameStates.Reset();
    tutorial.ClearProgress();
    missions.Reset();
    EXPECT_FALSE(store.HasKey("GameStates"));
    EXPECT_FALSE(store.HasKey("Tutorial"));
    EXPECT_FALSE(store.HasKey("MissionsStates"));
    // The deletions are flushed by the resets themselves, as no Save follows them.
    EXPECT_TRUE(store.IsSaved());
    EXPECT_EQ(gameStates.States().PlanetStates().size(), 1u)
        << "the root in memory is left as it was";

    PrefsSettingsStatesProvider afterRestart(store);
    afterRestart.Load("en");
    EXPECT_EQ(afterRestart.States().SelectedLaunguage().Value(), "ru")
        << "settings survive a progress reset";
    // Starts as false, so the test also fails if the callback is not called before LoadProgress
    // returns.
    bool noProgress = false;
    tutorial.LoadProgress(
        [&](std::optional<TutorialProgress> progress) { noProgress = !progress.has_value(); });
    EXPECT_TRUE(noProgress) << "the tutorial starts over";
}

}  // namespace
}  // namespace game

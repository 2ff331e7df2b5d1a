#include <gtest/gtest.h>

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
    static void SetUpTestSuite() {
        database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct().release();
    }
    static void TearDownTestSuite() { delete database; }

    static const PlanetData& FirstPlanet() { return database->PlanetsData().PlanetDatas().front(); }

    static Database* database;
    const DateTime start = DateTime(2026, 12, 23, 11, 0, 0, DateTimeKind::Local);
    platform::InMemoryPreferenceStore store;
};

Database* PrefsGameStatesProviderTest::database = nullptr;

TEST_F(PrefsGameStatesProviderTest, AFirstStartWritesTheDefaultGameAtOnce) {
    engine::ScopedLogCapture log;
    PrefsGameStatesProvider provider(store);
    provider.Load(*database, start);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(store.HasKey("GameStates"));
    EXPECT_TRUE(store.IsSaved());

    GameStates& states = provider.States();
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
    const int spinCap = database->CurrencyDatas().GetCurrencyData(CurrencyKeys::Spin).MaxCount();
    EXPECT_GT(spinCap, 0);
    EXPECT_EQ(states.GetCurrencyStates().GetCurrencyState(CurrencyKeys::Spin).Value(),
              BigInteger(spinCap));
    EXPECT_EQ(states.GetCurrencyStates().Currencies().Count(), 1u)
        << "other currencies start absent";
    EXPECT_EQ(states.SelectedPlanetState(), &planet);
    EXPECT_EQ(states.LastIngameTime(), start)
        << "the in-game clock of a new game starts at the start time";
    EXPECT_EQ(*store.GetString("GameStates"), provider.Serialize());
}

TEST_F(PrefsGameStatesProviderTest, ARestartLoadsTheSavedGameUnchangedAndWritesNothing) {
    std::string saved;
    {
        PrefsGameStatesProvider first(store);
        first.Load(*database, start);
        first.States()
            .GetCurrencyStates()
            .GetCurrencyState(CurrencyKeys::Soft)
            .SetValue(BigInteger(1500));
        first.States().SetLastIngameTime(start + TimeSpan::FromMinutes(10));
        first.Save();
        saved = *store.GetString("GameStates");
    }
    const int writes = store.WriteCount();
    const int saves = store.SaveCount();
    PrefsGameStatesProvider restarted(store);
    const DateTime deviceClockWithoutNetwork = start + TimeSpan::FromDays(3);
    restarted.Load(*database, deviceClockWithoutNetwork);
    EXPECT_EQ(store.WriteCount(), writes);
    EXPECT_EQ(store.SaveCount(), saves);
    EXPECT_EQ(restarted.Serialize(), saved);

    // Without a world time the in-game clock runs on from the saved value, not from the device.
    engine::Time sinceStart;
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
        provider.States().OfferStates().push_back(
            std::make_unique<OfferState>(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
                                         Guid(), start, FirstPlanet().Id()));
        provider.States().GetBoosterState(BoosterTypes::BirthrateBoost_x2);
        provider.Save();
        good = provider.Serialize();
    }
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
    const Case cases[] = {
        {"not JSON", "GameStates"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a JSON array", "[" + good + "]"},
        {"wrong types", damage(R"("_rated":false)", R"("_rated":"false")")},
        {"a GUID of 15 bytes", damage("[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255]",
                                      "[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238]")},
        {"dictionaries whose lists differ", damage(R"("_keys":[2],)", R"("_keys":[2,3],)")},
        {"ticks beyond year 9999", damage(std::to_string(start.Ticks()), "3155378976000000000")},
        {"no selected planet", damage(R"("_selectedPlanetDataId":")" + FirstPlanet().Id() + "\"",
                                      R"("_selectedPlanetDataId":"Nowhere")")},
        {"no planets", R"({"_planetStates":[]})"},
    };
    for (const Case& c : cases) {
        platform::InMemoryPreferenceStore damaged;
        damaged.SetString("GameStates", c.text);
        engine::ScopedLogCapture log;
        PrefsGameStatesProvider provider(damaged);
        provider.Load(*database, start);
        EXPECT_TRUE(log.Contains(spdlog::level::warn, UnreadableStates::LoadFailedWarning))
            << c.name;
        EXPECT_EQ(damaged.GetString("GameStates.unreadable"), c.text) << c.name;
        ASSERT_EQ(provider.States().PlanetStates().size(), 1u) << c.name;
        EXPECT_EQ(provider.States().SelectedPlanetDataId(), FirstPlanet().Id()) << c.name;
        EXPECT_EQ(damaged.GetString("GameStates"), provider.Serialize())
            << c.name << ": the default is saved at once";
        EXPECT_TRUE(damaged.IsSaved()) << c.name;
    }
}

TEST_F(PrefsGameStatesProviderTest, AProgressResetDeletesOnlyTheGameTutorialAndMission) {
    PrefsSettingsStatesProvider settings(store);
    settings.Load("en");
    settings.States().SetSelectedLanguage("ru");
    settings.Save();
    PrefsGameStatesProvider gameStates(store);
    gameStates.Load(*database, start);
    PrefsProgressReadWriter tutorial(store);
    tutorial.SaveProgress(TutorialProgress{{{Guid(), 1, TutorialBranchStatus::Started}}});
    PrefsMissionsStatesProvider missions(store);
    missions.Load();

    gameStates.Reset();
    tutorial.ClearProgress();
    missions.Reset();
    EXPECT_FALSE(store.HasKey("GameStates"));
    EXPECT_FALSE(store.HasKey("Tutorial"));
    EXPECT_FALSE(store.HasKey("MissionsStates"));
    EXPECT_TRUE(store.IsSaved());
    EXPECT_EQ(gameStates.States().PlanetStates().size(), 1u)
        << "the root in memory is left as it was";

    PrefsSettingsStatesProvider afterRestart(store);
    afterRestart.Load("en");
    EXPECT_EQ(afterRestart.States().SelectedLaunguage().Value(), "ru")
        << "settings survive a progress reset";
    bool noProgress = false;
    tutorial.LoadProgress(
        [&](std::optional<TutorialProgress> progress) { noProgress = !progress.has_value(); });
    EXPECT_TRUE(noProgress) << "the tutorial starts over";
}

}  // namespace
}  // namespace game

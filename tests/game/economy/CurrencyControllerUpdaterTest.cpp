#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/IRoutineHost.h"
#include "game/data/DatabaseFactory.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace game {
namespace {

// A scene stepped by hand with frames of any length, as a manual clock of the engine.
class ManualFrames {
public:
    engine::Scene& GetScene() { return scene; }
    const engine::Time& GetTime() const { return time; }
    void StepFrame(float seconds) {
        real += seconds;
        time.BeginFrame(seconds, real);
        scene.Step();
    }

private:
    double real = 0;
    engine::Time time;
    engine::Scene scene{time};
};

// Stands in for the main component: it hosts routines and, in its frame update, advances the
// in-game clock before the routines run, as the game's frame step does.
class MainStandIn final : public engine::Component, public IRoutineHost {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Component::StartRoutine(std::move(routine));
    }
    engine::RoutineHandle StartRoutine(std::string_view name) override {
        return Component::StartRoutine(name);
    }
    engine::RoutineHandle StartRoutine(std::string_view name, std::any value) override {
        return Component::StartRoutine(name, std::move(value));
    }
    void StopRoutine(const engine::RoutineHandle& handle) override {
        Component::StopRoutine(handle);
    }
    void StopRoutine(std::string_view name) override { Component::StopRoutine(name); }
    void StopAllRoutines() override { Component::StopAllRoutines(); }

    LastIngameTimeUpdater* clockUpdater = nullptr;

protected:
    void Update() override {
        if (clockUpdater != nullptr) clockUpdater->UpdateProcess();
    }
};

// A saved game on the shipped database, its first planet holding creatures that earn 7 per
// second in all, the in-game clock run by engine frames of a chosen length, and the real
// currency controller and updater.
class CurrencyControllerUpdaterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct().release();
    }
    static void TearDownTestSuite() { delete database; }

    CurrencyControllerUpdaterTest() {
        gameStates.Load(*database, DateTime(2030, 5, 1, 12, 0, 0));
        GameStates& states = gameStates.States();
        EraState& era = *states.SelectedPlanetState()->EraStates().front();
        for (int i = 0; i < 7; ++i) era.AddUnitState("any creature");
        gameStates.Save();
        host.clockUpdater = &clockUpdater;
        currencyController = std::make_unique<CurrencyController>(database->CurrencyDatas(),
                                                                  states.GetCurrencyStates(),
                                                                  gameStates, timeProvider, states);
        currencyController->SetUnitPriceProvider(&income);
    }

    BigInteger SavedSoft() const {
        const nlohmann::json root =
            nlohmann::json::parse(*store.GetString(PrefsGameStatesProvider::Key));
        const nlohmann::json& currencies = root["_currencyStates"]["_currencyDictionary"];
        for (std::size_t i = 0; i < currencies["_keys"].size(); ++i) {
            if (currencies["_keys"][i] == CurrencyKeys::Soft) {
                return BigInteger::Parse(
                    currencies["_values"][i]["_value"]["_valueStr"].get<std::string>());
            }
        }
        return BigInteger(0);  // no state saved yet: nothing earned
    }
    CurrencyController& Currency() { return *currencyController; }
    BigInteger Soft() const { return currencyController->SoftCurrency().Value(); }

    static Database* database;
    platform::InMemoryPreferenceStore store;
    PrefsGameStatesProvider gameStates{store};
    ManualFrames clock;
    LastIngameTimeProvider timeProvider{gameStates};
    LastIngameTimeUpdater clockUpdater{timeProvider, clock.GetTime()};
    MainStandIn& host = clock.GetScene().CreateNode("Main").AddComponent<MainStandIn>();
    testing::FixedUnitIncome income{1};
    std::unique_ptr<CurrencyController> currencyController;  // made once the states are loaded
};

Database* CurrencyControllerUpdaterTest::database = nullptr;

TEST_F(CurrencyControllerUpdaterTest,
       PaysEveryWholeSecondIntoTheSavedBalanceAndNothingWhilePaused) {
    CurrencyControllerUpdater updater(host, Currency(), timeProvider);
    updater.Start();
    ASSERT_TRUE(updater.IsRunning());

    struct Step {
        float frame;
        int soft;
    };
    const Step running[] = {
        {0.25f, 0},  {0.25f, 0},    {0.25f, 0}, {0.25f, 7},  // a whole second
        {2.7f, 21},                                          // two more, 0.7 s carried over
        {0.25f, 21}, {0.0625f, 28},                          // 0.7 + 0.3125 s: the next second
    };
    for (const Step& step : running) {
        clock.StepFrame(step.frame);
        EXPECT_EQ(Soft(), BigInteger(step.soft)) << "after a frame of " << step.frame << " s";
        EXPECT_EQ(SavedSoft(), BigInteger(step.soft)) << "after a frame of " << step.frame << " s";
    }
    EXPECT_EQ(Currency().SoftCurrencyIncome().Value(), BigInteger(7));

    // The application is paused: the main component stops the income routine; the frames that
    // still come (and the in-game clock they move) pay nothing.
    updater.Stop();
    EXPECT_FALSE(updater.IsRunning());
    for (int frame = 0; frame < 20; ++frame) clock.StepFrame(0.5f);
    EXPECT_EQ(Soft(), BigInteger(28));
    EXPECT_EQ(SavedSoft(), BigInteger(28));

    // On resume the income counts from now: the time away is the piggy bank's.
    updater.ResetTime();
    updater.Start();
    clock.StepFrame(0.5f);
    EXPECT_EQ(Soft(), BigInteger(28));
    clock.StepFrame(0.5f);
    EXPECT_EQ(Soft(), BigInteger(35));
    EXPECT_EQ(SavedSoft(), BigInteger(35));
}

TEST_F(CurrencyControllerUpdaterTest, StartsOnceAndStopsWithItsOwner) {
    {
        CurrencyControllerUpdater updater(host, Currency(), timeProvider);
        updater.Start();
        updater.Start();
        clock.StepFrame(1.0f);
        EXPECT_EQ(Soft(), BigInteger(7)) << "a second start must not pay twice";
    }
    clock.StepFrame(1.0f);
    EXPECT_EQ(Soft(), BigInteger(7)) << "the routine ended with its updater";
}

}  // namespace
}  // namespace game

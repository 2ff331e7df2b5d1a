#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/data/PlanetData.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/store/PiggyBankWindow.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/NtpReply.h"

namespace {

using game::DateTime;
using game::TimeSpan;
using std::chrono::hours;
using std::chrono::minutes;

// A phone put away with the game paused: the engine's real-time clock stops while it sleeps,
// its wall clock runs on (or is set by hand), and the time server may know better.
class SleepingPhoneTest : public testing_support::BootedGameTest {
protected:
    SleepingPhoneTest()
        : BootedGameTest(
              {.tutorial = testing_support::TutorialAtBoot::Done(), .bootAtOnce = false}) {}

    void Start() {
        Boot();
        ASSERT_TRUE(StepUntilStarted());
        // The piggy bank is bought and a creature earns on the field.
        game::PlanetController& planet = Main().Universe()->CurrentPlanet();
        planet.State()
            .GetUpgradeState(planet.Data().PiggyBankUpgradeData().Id())
            .IncrementUpgradeLevel();
        game::EraController& era = *planet.EraControllers().Value().front();
        era.OpenBox(planet.AddUnit(era.Data().UnitDataIds().back()));
        app.StepFrames(2);
    }
    DateTime Clock() { return Main().TimeProvider()->Time(); }
    DateTime SavedClock() {
        return game::PrefsGameStatesProvider(store)
            .Deserialize(*store.GetString("GameStates"))
            ->LastIngameTime();
    }
    // The game goes to the background; the engine's clock counts `counted` of it, the wall
    // clock moves by `wall`.
    void Sleep(TimeSpan counted, std::chrono::seconds wall) {
        app.SetPaused(true);
        app.StepFrames(1, static_cast<float>(counted.TotalSeconds()));
        wallClock.shift += wall;
    }
    void WakeUp() {
        app.SetPaused(false);
        app.StepFrames(3);
    }
    double MinutesSince(DateTime before) { return (Clock() - before).TotalMinutes(); }
    engine::Node* PiggyBank() { return Window<game::PiggyBankWindow>(); }
};

TEST_F(SleepingPhoneTest, AnOfflinePhoneThatSleptIsPaidItsWallClockTime) {
    Start();
    const DateTime before = Clock();
    Sleep(TimeSpan::FromSeconds(1), hours(2));
    EXPECT_EQ(SavedClock(), before) << "the session's clock is saved at the pause";
    WakeUp();
    EXPECT_NEAR(MinutesSince(before), 120, 0.5) << "two hours of sleep count";
    EXPECT_NEAR((SavedClock() - before).TotalMinutes(), 120, 0.5) << "and are saved";
    EXPECT_NE(PiggyBank(), nullptr) << "the piggy bank pays them";
}

TEST_F(SleepingPhoneTest, AWallClockSetBackCountsWhatTheRealTimeClockCounted) {
    Start();
    const DateTime before = Clock();
    Sleep(TimeSpan::FromMinutes(10), -hours(1));
    WakeUp();
    EXPECT_NEAR(MinutesSince(before), 10, 0.1);
}

TEST_F(SleepingPhoneTest, WhereTheWorldTimeIsKnownItSettlesTheTimeAway) {
    network.reply = testing_support::NtpReply(DateTime::UtcNow());
    Start();
    const DateTime before = Clock();
    // The player set the date three days ahead while the phone slept two hours.
    Sleep(TimeSpan::FromSeconds(1), hours(72));
    const TimeSpan offset = *Main().GameStatesProvider()->States().ClockUtcOffset();
    const DateTime clockInUniversalTime(before.Ticks() - offset.Ticks(), game::DateTimeKind::Utc);
    network.reply = testing_support::NtpReply(clockInUniversalTime + TimeSpan::FromHours(2));
    WakeUp();
    EXPECT_NEAR(MinutesSince(before), 120, 1) << "the world time, not the date set by hand";
}

TEST_F(SleepingPhoneTest, QuittingWithoutNetworkKeepsTheSessionsTime) {
    Start();
    app.StepFrames(30);
    const DateTime atQuit = Clock();
    Reboot();
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_GE(Clock(), atQuit) << "the next start runs on from the quit";
    EXPECT_GE(SavedClock(), atQuit);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "game/app/MainController.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "support/BootedGameTest.h"
#include "support/NtpReply.h"

namespace {

using game::DateTime;
using game::TimeSpan;

// The device's time zone, as the system sets it (a POSIX rule: "XXX-9" is nine hours east).
void UseTimeZone(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
}

// A player whose in-game clock goes from one session to the next: across a change of time
// zone, and through a quit without network.
class ClockAcrossSessionsTest : public testing_support::BootedGameTest {
protected:
    static void SetUpTestSuite() { UseTimeZone("UTC0"); }
    static void TearDownTestSuite() {
        unsetenv("TZ");
        tzset();
    }
    explicit ClockAcrossSessionsTest(bool bootAtOnce = true)
        : BootedGameTest(
              {.tutorial = testing_support::TutorialAtBoot::Done(), .bootAtOnce = bootAtOnce}) {
        if (bootAtOnce) {
            EXPECT_TRUE(StepUntilStarted());
        }
    }
    void TearDown() override { UseTimeZone("UTC0"); }

    // The player quits and starts the game again.
    void Restart() {
        Reboot();
        ASSERT_TRUE(StepUntilStarted());
    }
    std::unique_ptr<game::GameStates> Saved() {
        return game::PrefsGameStatesProvider(store).Deserialize(*store.GetString("GameStates"));
    }
    DateTime Clock() { return Main().TimeProvider()->Time(); }
};

TEST_F(ClockAcrossSessionsTest, AMoveToAnotherTimeZoneBetweenTwoStartsMovesNoTimer) {
    ASSERT_EQ(Saved()->ClockUtcOffset(), TimeSpan::Zero()) << "kept beside the clock";
    struct Case {
        const char* zone;
        const char* name;
    };
    const Case cases[] = {{"XXX-9", "nine hours east"},
                          {"XXX+9", "nine hours west"},
                          {"CET-1CEST,M3.5.0,M10.5.0/3", "a zone with daylight-saving time"}};
    DateTime worldTime = DateTime::UtcNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.StepFrames(2);  // the session's time is saved with the next save
        Main().GameStatesProvider()->Save();
        const DateTime savedClock = Saved()->LastIngameTime();
        // Ten minutes later the player starts the game in the new zone, online.
        UseTimeZone(c.zone);
        worldTime += TimeSpan::FromMinutes(10);
        network.reply = testing_support::NtpReply(worldTime);
        Restart();
        const TimeSpan away = Clock() - savedClock;
        EXPECT_GT(away, TimeSpan::FromMinutes(9)) << "the clock moved by " << away.TotalMinutes();
        EXPECT_LT(away, TimeSpan::FromMinutes(11)) << "the clock moved by " << away.TotalMinutes();
        EXPECT_EQ(Saved()->ClockUtcOffset(), TimeSpan::Zero()) << "the clock keeps its offset";
    }
}

// A game saved by an older version: the clock's local ticks without their offset.
class OldSaveClockTest : public ClockAcrossSessionsTest {
protected:
    OldSaveClockTest() : ClockAcrossSessionsTest(false) {}
};

TEST_F(OldSaveClockTest, ASaveFromBeforeTheOffsetWasKeptCountsInTodaysOffset) {
    const DateTime savedClock(DateTime::UtcNow().Ticks());  // written in universal time
    store.SetString("GameStates", R"({"_planetStates":[{"_dataId":"Planet_Terra","_eraStates":[)"
                                  R"({"_dataId":"Era_Ocean"}],"_wasOpened":true}],)"
                                  R"("_selectedPlanetDataId":"Planet_Terra",)"
                                  R"("_lastIngameTimeSerializable":{"_valueStr":")" +
                                      std::to_string(savedClock.Ticks()) + R"("}})");
    UseTimeZone("XXX-9");
    network.reply = testing_support::NtpReply(DateTime::UtcNow() + TimeSpan::FromMinutes(10));
    Boot();
    ASSERT_TRUE(StepUntilStarted());
    // Read in today's offset, the saved ticks are nine hours earlier than the world time.
    EXPECT_GT(Clock() - savedClock, TimeSpan::FromHours(9));
    Main().GameStatesProvider()->Save();
    EXPECT_EQ(Saved()->ClockUtcOffset(), TimeSpan::FromHours(9)) << "and from now on kept";
}

}  // namespace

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
    ClockAcrossSessionsTest() : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, true) {
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }
    void TearDown() override { UseTimeZone("UTC0"); }

    // Starts the game again on the same saved store.
    void Restart() {
        app.ReloadScene();
        app.StepFrames(1);
        ASSERT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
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
        offline.reply = testing_support::NtpReply(worldTime);
        Restart();
        const TimeSpan away = Clock() - savedClock;
        EXPECT_GT(away, TimeSpan::FromMinutes(9)) << "the clock moved by " << away.TotalMinutes();
        EXPECT_LT(away, TimeSpan::FromMinutes(11)) << "the clock moved by " << away.TotalMinutes();
        EXPECT_EQ(Saved()->ClockUtcOffset(), TimeSpan::Zero()) << "the clock keeps its offset";
    }
}

TEST_F(ClockAcrossSessionsTest, ASaveFromBeforeTheOffsetWasKeptCountsInTodaysOffset) {
    // What an older game wrote: the clock's local ticks without their offset.
    Main().GameStatesProvider()->Save();
    std::string text = *store.GetString("GameStates");
    const std::string offsetMember = R"(,"_lastIngameTimeUtcOffset":"+00:00")";
    ASSERT_NE(text.find(offsetMember), std::string::npos);
    text.erase(text.find(offsetMember), offsetMember.size());
    store.SetString("GameStates", text);
    const DateTime savedClock = Saved()->LastIngameTime();
    UseTimeZone("XXX-9");
    offline.reply = testing_support::NtpReply(DateTime::UtcNow() + TimeSpan::FromMinutes(10));
    Restart();
    // Read in today's offset, the saved ticks are nine hours earlier than the world time.
    EXPECT_GT(Clock() - savedClock, TimeSpan::FromHours(9));
    Main().GameStatesProvider()->Save();
    EXPECT_EQ(Saved()->ClockUtcOffset(), TimeSpan::FromHours(9)) << "and from now on kept";
}

}  // namespace

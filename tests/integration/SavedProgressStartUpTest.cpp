/*
 * Starts, quits and restarts the game on one preference store and a scripted network, and checks
 * what is saved, loaded again and refused. The time tests choose the network's reply first and
 * boot afterwards, then compare the clock in the store with the expected time. Reset, pause and
 * quit are tested on a game that has finished loading. Two tests outside the fixture use a real
 * data folder instead and give the game a damaged store file or a directory in its place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/LoaderWindow.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "platform/storage/PreferenceStoreError.h"
#include "support/BootedGameTest.h"
#include "support/NtpReply.h"

namespace {

using game::DateTime;
using game::TimeSpan;

// A player's first start and the restarts after it, on one store and network; nothing is
// saved beforehand, not even the privacy answer.
class SavedProgressStartUpTest : public testing_support::BootedGameTest {
protected:
    // Booting is left to the test, so that it can set the network's reply first.
    SavedProgressStartUpTest() : BootedGameTest({.privacyAnswered = false, .bootAtOnce = false}) {}

    // Starts the game, or quits and starts it again, and waits for its loading to end.
    void Boot() {
        if (Booted())
            Reboot();
        else
            BootedGame::Boot();
        ASSERT_GT(StepUntil([this] { return !Main().IsLoading(); }), 0);
    }

    game::GameStates& States() { return Main().GameStatesProvider()->States(); }
    // Parses the store's text anew, so it gives the clock as last saved, which may lie behind the
    // running one in TimeProvider.
    DateTime SavedIngameTime() {
        game::PrefsGameStatesProvider reader(store);
        return reader.Deserialize(*store.GetString("GameStates"))->LastIngameTime();
    }
};

TEST_F(SavedProgressStartUpTest, AFirstStartSavesTheDefaultGameAndARestartWritesNothing) {
    const DateTime before = DateTime::Now();
    Boot();
    EXPECT_EQ(network.requests, 1) << "the world time is asked once";
    for (const char* key :
         {"SettingsStates", "GameStates", "VipStates", "PrivacyPolicyStates", "UserFlowStates"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(store.IsSaved());
    game::GameStates& first = States();
    ASSERT_EQ(first.PlanetStates().size(), 1u);
    const game::PlanetData& firstPlanet = Main().GetDatabase()->PlanetsData().PlanetDatas().front();
    EXPECT_EQ(first.SelectedPlanetDataId(), firstPlanet.Id());
    ASSERT_EQ(first.PlanetStates()[0]->EraStates().size(), 1u);
    EXPECT_EQ(first.PlanetStates()[0]->EraStates()[0]->EggStates().size(), 1u);
    EXPECT_EQ(first.GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Spin).Value(),
              game::BigInteger(Main()
                                   .GetDatabase()
                                   ->CurrencyDatas()
                                   .GetCurrencyData(game::CurrencyKeys::Spin)
                                   .MaxCount()));
    const DateTime savedClock = SavedIngameTime();
    EXPECT_GE(savedClock, before) << "a new game's clock starts at the start time, not in year 1";
    EXPECT_LE(savedClock, DateTime::Now());

    Main().ApplicationQuit();  // the player quits: the session's clock is saved
    const std::string savedGame = *store.GetString("GameStates");
    // Counted after the quit, whose own save must not be taken for a write of the restart.
    const int writes = store.WriteCount();
    Boot();
    EXPECT_EQ(store.WriteCount(), writes)
        << "a restart loads every root as saved and writes nothing";
    EXPECT_EQ(*store.GetString("GameStates"), savedGame);
    // Without network the in-game clock runs on from its saved value by the real time since
    // start; its first step counts the loading time too.
    app.StepFrames(1);
    const double sinceStart = app.GetTime().RealTimeSinceStartup();
    // Both clocks are compared as a difference: if the game has run 2 seconds since start, the
    // live clock must be 2 seconds ahead of the saved one, give or take 0.05.
    EXPECT_NEAR((Main().TimeProvider()->Time() - SavedIngameTime()).TotalSeconds(), sinceStart,
                0.05);
}

TEST_F(SavedProgressStartUpTest, AWorldTimeMovesTheClockThereAndIsSaved) {
    const DateTime worldTime(2031, 5, 6, 7, 8, 9, game::DateTimeKind::Utc);
    network.reply = testing_support::NtpReply(worldTime);
    Boot();
    // The reply is in UTC while the game keeps local time, hence ToLocalTime on the expected side.
    EXPECT_EQ(SavedIngameTime(), worldTime.ToLocalTime()) << "saved when the world meets the scene";
    EXPECT_GE(Main().TimeProvider()->Time(), worldTime.ToLocalTime());
    EXPECT_EQ(States().PlanetStates()[0]->EraStates()[0]->LastSpawnEggDateTime(),
              worldTime.ToLocalTime())
        << "a new game starts at the world time";
}

TEST_F(SavedProgressStartUpTest, ASlowTimeServerIsWaitedForFrameByFrameWhileTheLoaderMoves) {
    const DateTime worldTime(2031, 5, 6, 7, 8, 9, game::DateTimeKind::Utc);
    network.reply = testing_support::NtpReply(worldTime);
    network.pollsBeforeAnswer = 90;  // one and a half seconds of frames
    // Calls the base Boot, since the fixture's own would wait until loading ends and the frames in
    // between could not be checked.
    BootedGame::Boot();
    app.StepFrames(30);
    ASSERT_NE(Main().Loader(), nullptr);
    const float shownBefore = Main().Loader()->ShownProgress();
    app.StepFrames(30);
    // 60 frames have passed and 90 polls are needed, so the states must not be loaded yet.
    EXPECT_EQ(Main().GameStatesProvider(), nullptr) << "still waiting for the time server";
    EXPECT_GT(Main().Loader()->ShownProgress(), shownBefore) << "the loader keeps moving";
    for (int frame = 0; frame < 600 && Main().IsLoading(); ++frame) app.StepFrames(1);
    EXPECT_EQ(SavedIngameTime(), worldTime.ToLocalTime()) << "the late answer is used";
}

TEST_F(SavedProgressStartUpTest, ASaveLaterInTheFrameOfAResetCannotBringTheOldProgressBack) {
    Boot();
    game::BigInteger oldSoft(5000);
    States().GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Soft).SetValue(oldSoft);
    Main().GameStatesProvider()->Save();
    // Makes sure the routine was running; otherwise finding it stopped below would prove nothing.
    ASSERT_TRUE(Main().GetCurrencyControllerUpdater()->IsRunning());

    Main().ResetProgress();
    EXPECT_FALSE(Main().GetCurrencyControllerUpdater()->IsRunning())
        << "the income routine stops at once";
    // Later in the same frame, before the reload: an income tick pays and saves.
    States().GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Soft).SetValue(oldSoft + 1);
    // This save would put 5001 back into the store if it were accepted, and the new game would
    // begin with it.
    Main().GameStatesProvider()->Save();
    EXPECT_FALSE(store.HasKey("GameStates")) << "nothing is saved between the reset and reload";

    // At least two frames are stepped, because IsLoading can still be false before the reload
    // begins and would end the loop at once. After that it waits, up to 600 frames in all.
    for (int frame = 0; frame < 600 && (frame < 2 || Main().IsLoading()); ++frame)
        app.StepFrames(1);
    ASSERT_FALSE(Main().IsLoading());
    EXPECT_EQ(States().GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Soft).Value(),
              game::BigInteger(0));
    game::PrefsGameStatesProvider reader(store);
    EXPECT_EQ(reader.Deserialize(*store.GetString("GameStates"))
                  ->GetCurrencyStates()
                  .GetCurrencyState(game::CurrencyKeys::Soft)
                  .Value(),
              game::BigInteger(0));
}

TEST_F(SavedProgressStartUpTest, PausingAndQuittingWaitForTheSavesAskedSoFar) {
    Boot();
    // One flush for the pause and one for the quit; resuming in between adds none. With 4 before,
    // the count goes to 5 and then 6.
    const int before = store.FlushCount();
    app.SetPaused(true);
    EXPECT_EQ(store.FlushCount(), before + 1) << "a paused game may be ended without a word";
    app.SetPaused(false);
    Main().ApplicationQuit();
    EXPECT_EQ(store.FlushCount(), before + 2);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(SavedProgressStartUpTest, AResumeMovesTheClockByThePauseOnceAndSaves) {
    Boot();
    app.StepFrames(1);
    const DateTime beforePause = Main().TimeProvider()->Time();
    app.SetPaused(true);
    app.StepFrames(600);  // ten seconds in the background
    app.SetPaused(false);
    // Read without stepping a frame, so the resume itself has to move the clock and save it: 600
    // frames at 60 a second are 10 seconds.
    EXPECT_NEAR((SavedIngameTime() - beforePause).TotalSeconds(), 10.0, 0.02);
    app.StepFrames(1);
    // Ten seconds of pause plus one frame; adding the pause again in that frame would give about
    // 20.
    EXPECT_NEAR((Main().TimeProvider()->Time() - beforePause).TotalSeconds(), 10.0 + 1.0 / 60.0,
                0.02)
        << "the pause is not counted twice";
}

TEST_F(SavedProgressStartUpTest, AProgressResetStartsANewGameAndKeepsTheSettings) {
    Boot();
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    // Settings and progress are separate roots in the store, so the language is saved on its own
    // before the reset drops the game's progress.
    Main().SettingsStatesProvider()->Save();
    States()
        .GetCurrencyStates()
        .GetCurrencyState(game::CurrencyKeys::Soft)
        .SetValue(game::BigInteger(5000));
    Main().GameStatesProvider()->Save();
    Main().ResetProgress();
    for (int frame = 0; frame < 600 && (frame < 2 || Main().IsLoading()); ++frame)
        app.StepFrames(1);
    EXPECT_EQ(States().GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Soft).Value(),
              game::BigInteger(0));
    EXPECT_EQ(Main().SettingsStatesProvider()->States().SelectedLaunguage().Value(), "ru");
}

// The game booted on the store file in a data folder, as the player's device does.
testing_support::BootOptions OnDataFolder(const std::filesystem::path& folder) {
    return {.storeFile = true, .dataDirectory = folder};
}

TEST(SavedProgressStoreTest, ADamagedStoreFileIsMovedAsideAndTheGameStartsOnANewOne) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "damaged-store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // the bytes are written out before the game starts.
    std::ofstream(folder / "prefs.db")
        << "these bytes are not a preference store, they are garbage";
    // The optional lets the game be built inside ASSERT_NO_THROW and still be alive after it.
    std::optional<testing_support::BootedGame> game;
    ASSERT_NO_THROW(game.emplace(OnDataFolder(folder)));
    game::MainController& main = game->Main();
    ASSERT_NE(main.Context(), nullptr);
    ASSERT_TRUE(main.Context()->states.damagedStoreMovedTo.has_value()) << "kept for a notice";
    EXPECT_TRUE(std::filesystem::exists(*main.Context()->states.damagedStoreMovedTo));
    EXPECT_GT(game->StepUntil([&] { return !main.IsLoading(); }), 0);
    EXPECT_TRUE(main.Context()->states.preferenceStore->HasKey("GameStates"))
        << "a new game is saved";
}

TEST(SavedProgressStoreTest, AStoreThatCannotBeOpenedStopsTheStartNamingTheFileAndWhy) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "folder-as-store";
    std::filesystem::remove_all(folder);
    // A directory with the store file's name cannot be opened as a file, and unlike damaged bytes
    // it stops the start.
    std::filesystem::create_directories(folder / "prefs.db");
    try {
        testing_support::BootedGame game(OnDataFolder(folder));
        FAIL() << "the game must not start on a store it cannot use";
    } catch (const platform::PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "prefs.db").string()), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Is a directory"), std::string::npos)
            << error.what();
    }
}

TEST_F(SavedProgressStartUpTest, AWorldTimeEarlierThanTheSavedClockNeverMovesItBack) {
    const DateTime trueTime(2031, 5, 6, 7, 8, 9, game::DateTimeKind::Utc);
    network.reply = testing_support::NtpReply(trueTime);
    Boot();
    // A time server that answers a day ahead, then the true time, start after start.
    const DateTime dayAhead = trueTime + TimeSpan::FromDays(1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // From the second cycle on the saved clock is already a day ahead, so this reply must
        // leave it at or after that point.
        network.reply = testing_support::NtpReply(dayAhead);
        Boot();
        const DateTime afterAhead = SavedIngameTime();
        EXPECT_GE(afterAhead, dayAhead.ToLocalTime()) << cycle;
        // Still behind the saved clock: in cycle 2 the reply is 09:08:09 on 6 May, 22 hours before
        // 07:08:09 on 7 May.
        network.reply = testing_support::NtpReply(trueTime + TimeSpan::FromHours(cycle));
        Boot();
        EXPECT_GE(SavedIngameTime(), afterAhead) << cycle << ": the clock did not move back";
        // The upper limit shows that the clock ran on from the saved value and did not jump.
        EXPECT_LT(SavedIngameTime(), afterAhead + TimeSpan::FromMinutes(1)) << cycle;
    }
}

}  // namespace

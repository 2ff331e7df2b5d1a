/*
 * Checks game recordings from two sides. The fixture boots a game, prepares a rich save, reboots
 * with a recorder installed and plays a short session by touches; the digest it returns is what
 * replays of that file must reach. The replay test runs the file three times, then once more with
 * altered touches that must lead to another digest. A separate test feeds the loader broken texts
 * and checks its messages. Both tests write into a folder named after the running test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/economy/CurrencyController.h"
#include "game/level/EggView.h"
#include "game/level/UnitView.h"
#include "game/replay/ProgressDigest.h"
#include "game/replay/ReplayRun.h"
#include "game/replay/RunRecorder.h"
#include "game/replay/RunRecording.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"
#include "support/ReachLevel.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BootedGame;
using testing_support::BootOptions;
using testing_support::TutorialAtBoot;

// A folder of the running test's own (ctest runs tests side by side), emptied.
fs::path TestFolder() {
    // The name comes from gtest, so a test must be current when this is called; outside one
    // current_test_info() returns null.
    const fs::path folder = fs::path(HATCHVERSE_TEST_WORK_DIR) / "Replay" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A returning player's game played by touches while it is recorded: eggs cracked, a pair
// merged, a creature bought in the shop, the shop closed with the back key.
class ReplayTest : public ::testing::Test {
protected:
    // Plays the recorded session and returns the digest of the progress it left in the store.
    std::string RecordSession(const fs::path& file) {
        BootOptions options = BootOptions::ReturningPlayer();
        options.adjustLaunch = [&](game::LaunchOptions& launch) {
            // The flag is still false while the first boot prepares the save. The later reboot
            // runs with it set and must create the recorder here, since Attach uses it right
            // afterwards.
            if (!recording) return;
            recorder = std::make_unique<game::RunRecorder>(
                file, game::RunRecorder::FixStart(launch, options.width, options.height,
                                                  options.development, options.resources));
            recorder->Install(launch);
        };
        BootedGame game(options);
        // Before the recorded run: a few creatures met (the shop opens) and a balance that buys
        // anything, left in the store.
        EXPECT_TRUE(game.StepUntilStarted());
        testing_support::ReachLevel(game.app, game.Main(), 5);
        game::CurrencyController& currency = *game.Main().GetCurrencyController();
        currency.CurrencyDelta({"Soft", game::BigInteger::Parse("1000000000000")});
        game.app.StepFrames(2);

        // The order matters: the flag before Reboot, so the launch hook records, and Attach before
        // the first step, so start-up is stepped with the recorder attached.
        recording = true;
        game.Reboot();
        recorder->Attach(game.app);
        EXPECT_TRUE(game.StepUntilStarted());
        game::EraView& era = game.ShownEra();
        // Waits at most 60 * 60 = 3600 steps for two resting eggs. With three eggs, one still
        // falling, the sum is 2 and the wait ends.
        EXPECT_GT(game.StepUntil(
                      [&] {
                          int landed = 0;
                          for (game::EggView* egg : era.Eggs()) landed += egg->IsFalling() ? 0 : 1;
                          return landed >= 2;
                      },
                      60 * 60),
                  0);
        for (int hatched = 0; hatched < 2; ++hatched) {
            // Looked up afresh in each round, because the tap before may have changed the list.
            // The last resting egg is taken; without one the tap is skipped and the unit count
            // below reports it.
            game::EggView* landed = nullptr;
            for (game::EggView* egg : era.Eggs())
                if (!egg->IsFalling()) landed = egg;
            if (landed != nullptr) game.Tap(game.Pixels(landed->Position()));
        }
        // Fatal ASSERT macros need a void function and this one returns a string, so checks here
        // are EXPECTs and each risky access has its own guard.
        EXPECT_GE(era.Units().size(), 2u);
        if (era.Units().size() >= 2) {
            game::UnitView& dragged = *era.Units()[0];
            game::UnitView& target = *era.Units()[1];
            game.Drag(game.Pixels(dragged.Position()),
                      [&] { return game.Pixels(target.Position()); });
            game.app.StepFrames(60);
        }
        game::EraPanelView* panel = game.OpenView<game::EraPanelView>();
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr)
            game.Tap(game.PixelsOf(panel->CreaturesButton().GetButton().GetNode()));
        game.app.StepFrames(30);
        game::CreaturesWindowView* shop = game.OpenView<game::CreaturesWindowView>();
        EXPECT_NE(shop, nullptr) << "the creatures button opened the shop";
        if (shop != nullptr && shop->VisibleControl(0) != nullptr) {
            // The purchase is proved by the saved text changing; a missing entry counts as an
            // empty string on both sides.
            const std::string before = game.store.GetString("GameStates").value_or("");
            game.Touch(shop->VisibleControl(0)->GetNode(), "Prices/Soft");
            game.app.StepFrames(2);
            EXPECT_NE(game.store.GetString("GameStates").value_or(""), before) << "bought";
        }
        game.PressBack(30);
        game.app.StepFrames(120);
        const std::string digest = recorder->Finish();
        EXPECT_EQ(digest, game::ProgressDigest(game.store)) << "the digest is the store's";
        recording = false;
        return digest;
    }

    const fs::path folder = TestFolder();
    bool recording = false;
    // Held by the fixture, so it outlives the game that is local to RecordSession.
    std::unique_ptr<game::RunRecorder> recorder;
};

TEST_F(ReplayTest, ARecordedSessionReplaysToTheSameProgressEveryTimeAndAChangedOneDoesNot) {
    const fs::path file = folder / "session.jsonl";
    const std::string recorded = RecordSession(file);
    // RecordSession can only note failures, not stop the test; replaying a session that went wrong
    // would say nothing.
    ASSERT_FALSE(HasFailure());
    const game::RunRecording recording = game::RunRecording::Load(file);
    ASSERT_TRUE(recording.Ending().has_value());
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("replay " + std::to_string(run));
        const game::ReplayOutcome outcome = game::ReplayRun(recording, HATCHVERSE_RESOURCES_DIR);
        EXPECT_TRUE(outcome.comparable);
        EXPECT_TRUE(outcome.matches);
        EXPECT_EQ(outcome.digest, recorded);
        EXPECT_EQ(outcome.frames, recording.Ending()->frames);
    }

    // The same session with the shop's purchase touch moved off the button: another game.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    int touchesSeen = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        nlohmann::json parsed = nlohmann::json::parse(*line);
        // Lines without touches keep their text, the closing line with the recorded digest among
        // them, so the replay still has the original result to differ from.
        if (!parsed.contains("p")) continue;
        // From the end: the back key has no touch, so the last touches are the purchase's.
        if (++touchesSeen > 2) break;
        for (auto& sample : parsed["p"]) sample[1] = 5.0f;
        *line = parsed.dump();
    }
    const fs::path changed = folder / "changed.jsonl";
    std::ofstream out(changed);
    for (const std::string& line : lines) out << line << '\n';
    // Closed before loading, so that buffered text is in the file.
    out.close();
    const game::ReplayOutcome outcome =
        game::ReplayRun(game::RunRecording::Load(changed), HATCHVERSE_RESOURCES_DIR);
    EXPECT_TRUE(outcome.comparable);
    EXPECT_FALSE(outcome.matches);
    EXPECT_NE(outcome.digest, recorded);
}

TEST(RunRecordingTest, ADamagedRecordingIsRefusedNamingItsLine) {
    const fs::path folder = TestFolder();
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const std::string start =
        R"({"recording":"hatchverse-recording","version":1,"build":"0","seed":1,"deviceTicks":0,)"
        R"("utcOffsetSeconds":0,"window":[540,960],"language":"en","development":false,)"
        R"("database":""})";
    const std::vector<Case> cases{
        {"empty", "", "is empty"},
        {"not a recording", R"({"hello":1})", "line 1: expected a game recording"},
        {"later version", R"({"recording":"hatchverse-recording","version":9})",
         "line 1: expected version 1"},
        {"not JSON", start + "\n{\"f\":[0.1,", "line 2 is not JSON"},
        {"bad pointer phase", start + "\n{\"f\":[0.1,0.1,1],\"p\":[[7,1,1,1]]}",
         "line 2: expected a pointer phase"},
        {"unknown line", start + "\n{\"x\":1}", "line 2: expected a frame"},
        {"after the end", start + "\n{\"end\":{\"frames\":0,\"digest\":\"\"}}\n{\"d\":1}",
         "line 3: expected nothing after the end line"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path file = folder / "damaged.jsonl";
        // The temporary stream truncates the previous case's text and closes at the end of this
        // statement, before Load opens the file.
        std::ofstream(file) << test.text;
        try {
            game::RunRecording::Load(file);
            // Reached only when Load returns normally. An exception that is not a runtime_error,
            // such as a raw nlohmann parse error, passes the handler below and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        }
    }
}

}  // namespace

/*
 * Checks the two notices a player gets about saved progress: one when a write fails during play,
 * one when the save found at boot cannot be read. The first is provoked through the store's
 * SaveFailed event in a game that has already started. The second needs a damaged file in place
 * before the boot, so that test builds its own BootedGame instead of using the fixture. Both
 * notices use the same window class, so the message text is what tells them apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/gui/GuiController.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/gui/SimpleDialogWindow.h"
#include "support/BootedGameTest.h"

namespace {

constexpr const char* SaveFailedText =
    "Your progress could not be saved just now. The game keeps trying.";
constexpr const char* ProgressUnreadableText =
    "Your saved progress could not be read, so a new game has started. The damaged save was "
    "kept.";

// The notices that are open, windows on their way out left out.
std::vector<game::NoticeDialogWindow*> OpenNotices(const engine::Scene& scene) {
    // The pointers are borrowed from the scene and go stale once a notice is closed, so the tests
    // ask for a new list after each change.
    std::vector<game::NoticeDialogWindow*> open;
    for (game::NoticeDialogWindow* notice : scene.FindComponents<game::NoticeDialogWindow>())
        if (!notice->GetNode().IsDestroyed()) open.push_back(notice);
    return open;
}

std::string Message(game::NoticeDialogWindow& notice) {
    return notice.GetNode().Find("Panel/Message")->GetComponent<engine::Text>()->GetText();
}

class SaveFailedNoticeTest : public testing_support::BootedGameTest {
protected:
    // EXPECT is used because googletest's fatal assertions cannot stand in a constructor. A
    // start-up that does not end is reported, but the test body still runs.
    SaveFailedNoticeTest() {
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }

    // As the store reports a write that failed, at the end of a frame.
    void FailSave() {
        // Raises the event directly, without making a real write fail; the frame after it gives
        // the notice time to open.
        store.SaveFailed.Raise("prefs.db: database is locked");
        app.StepFrames(1);
    }
};

TEST_F(SaveFailedNoticeTest, AFailedSaveIsShownOnceAndFailuresWhileItIsOpenAddNothing) {
    EXPECT_TRUE(OpenNotices(app.GetScene()).empty()) << "nothing to tell after a clean start";

    FailSave();
    auto notices = OpenNotices(app.GetScene());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Message(*notices[0]), SaveFailedText);
    EXPECT_EQ(Main().GetGuiController()->DialogWindowCount(), 1u);
    Screenshot("SaveFailedNotice", 0);

    FailSave();
    FailSave();
    EXPECT_EQ(OpenNotices(app.GetScene()).size(), 1u) << "the notice does not stack";
    // The controller's own count is checked besides the scene, since a dialog registered twice
    // would not show up as a second node.
    EXPECT_EQ(Main().GetGuiController()->DialogWindowCount(), 1u);

    notices[0]->GetNode().Find("Panel/Ok")->GetComponent<engine::Button>()->Press();
    app.StepFrames(1);
    EXPECT_TRUE(OpenNotices(app.GetScene()).empty()) << "OK closes it";
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows());

    FailSave();
    EXPECT_EQ(OpenNotices(app.GetScene()).size(), 1u) << "a later failure is told again";
    PressBack();
    EXPECT_TRUE(OpenNotices(app.GetScene()).empty()) << "the back key closes it";
    // With no dialog open the back key would ask about leaving, so one press must be used up by
    // the notice alone.
    EXPECT_EQ(app.GetScene().FindComponent<game::SimpleDialogWindow>(), nullptr)
        << "and does not reach the exit question";
}

TEST(DamagedStoreNoticeTest, TheNewGameIsExplainedOnceAfterTheLoader) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "damaged-store-notice";
    // Clears what an earlier run left behind; the game writes into this folder too, so a readable
    // save could otherwise be found there.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game boots and opens it.
    std::ofstream(folder / "prefs.db") << "not a preference store: a truncated, damaged file";
    testing_support::BootedGame game({.storeFile = true, .dataDirectory = folder});
    engine::App& app = game.app;
    game::MainController& main = game.Main();

    int frames = 0;
    // The limit of 600 frames, ten seconds at 60 per second, keeps a start-up that hangs from
    // looping forever.
    while (main.Loader() != nullptr && frames++ < 600) {
        EXPECT_TRUE(OpenNotices(app.GetScene()).empty()) << "not while the loader is up";
        app.StepFrames(1);
    }
    app.StepFrames(2);
    auto notices = OpenNotices(app.GetScene());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Message(*notices[0]), ProgressUnreadableText);
    game.Screenshot("ProgressUnreadableNotice", 0);

    notices[0]->GetNode().Find("Panel/Ok")->GetComponent<engine::Button>()->Press();
    // Two seconds of frames leave room for a second notice to appear if the damage were reported
    // again.
    app.StepFrames(120);
    EXPECT_TRUE(OpenNotices(app.GetScene()).empty()) << "told once";
}

}  // namespace

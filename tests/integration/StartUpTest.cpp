/*
 * Boots the game through the shared fixture and steps its frames by hand, so the start-up routine
 * can be checked to the frame. One test follows the loader from creation to destruction; the
 * others check what depends on the end of loading, such as updatables and the back key, or what
 * pausing, resetting and quitting do. Time is counted at 60 frames per second, so the expected
 * counts are the routine's waits times 60, and a changed wait changes them. Whatever is fetched
 * through Main() belongs to the current scene and has to be fetched again after a reset.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/ScopedLogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/core/IUpdatable.h"
#include "game/gui/LoaderWindow.h"
#include "game/gui/SimpleDialogWindow.h"
#include "support/BootedGameTest.h"

namespace {

// Writes its tag into a log that several instances share, so a single vector shows both how often
// each one ran and in what order.
class CountingUpdatable : public game::IUpdatable {
public:
    explicit CountingUpdatable(std::vector<std::string>& log, std::string tag)
        : log(log), tag(std::move(tag)) {}
    void UpdateProcess() override { log.push_back(tag); }

private:
    // Held by reference, so the vector has to outlive the updatable; the test declares it first
    // for that reason.
    std::vector<std::string>& log;
    std::string tag;
};

class StartUpTest : public testing_support::BootedGameTest {};

TEST_F(StartUpTest, TheStartUpRoutineRunsItsStepsInOrderOnTheManualClock) {
    game::MainController& main = Main();
    EXPECT_EQ(app.TargetFrameRate(), 60) << "set when the main component is created";
    ASSERT_NE(main.Loader(), nullptr) << "the loader shows from creation";
    EXPECT_TRUE(main.IsLoading());
    EXPECT_NE(app.GetScene().Find("Main Scene/Default Background"), nullptr);

    app.StepFrames(1);  // the routine starts at the component's first frame
    EXPECT_FLOAT_EQ(main.Loader()->TargetProgress(), 0.3f);

    // 0.1 s later the default background goes and the progress jumps to 0.6, then 1.0.
    const int backgroundGone =
        StepUntil([&] { return app.GetScene().Find("Main Scene/Default Background") == nullptr; });
    // 0.1 s at 60 frames per second is 6 frames, counted from the frame that set the target to
    // 0.3.
    EXPECT_EQ(backgroundGone, 6);
    // The 0.6 is not seen from here: by the frame in which the background is found gone, the
    // target already stands at 1.0.
    EXPECT_FLOAT_EQ(main.Loader()->TargetProgress(), 1.0f);
    EXPECT_TRUE(main.IsLoading());

    // The bar closes in on 1.0 during the 2 s wait, before loading ends.
    const int barFull = StepUntil([&] { return main.Loader()->ShownProgress() >= 0.99f; });
    ASSERT_GT(barFull, 0);
    EXPECT_TRUE(main.IsLoading());
    // 120 frames are the whole 2 s wait, so the bar has to look full before that wait runs out.
    EXPECT_LT(barFull, 120);

    // Loading ends after the waits of 2 s and 1 s.
    const int loadingOver = StepUntil([&] { return !main.IsLoading(); });
    // Both counts follow on from the frame the background went, so their sum is (2 + 1) * 60 = 180
    // wherever the bar filled up: if it took 70 frames, 110 must remain.
    EXPECT_EQ(barFull + loadingOver, 180);
    ASSERT_NE(main.Loader(), nullptr) << "the loader stays 0.3 s longer";
    // The panels and the tutorial's pointer, opened during loading, all draw below it.
    const std::vector<engine::Canvas*> drawOrder =
        engine::Canvas::InDrawOrder(app.GetScene().Root());
    ASSERT_FALSE(drawOrder.empty());
    // The last canvas in draw order is on top. The loader is searched for up the parents, so a
    // canvas on one of its child nodes counts as well.
    EXPECT_NE(drawOrder.back()->GetNode().GetComponentInParent<game::LoaderWindow>(), nullptr)
        << "drawn last: " << drawOrder.back()->GetNode().Name();

    const int loaderClosed = StepUntil([&] { return main.Loader() == nullptr; });
    // 0.3 s at 60 frames per second is 18 frames.
    EXPECT_EQ(loaderClosed, 18);
    app.StepFrames(2);
    // A null Loader() shows only that the controller let go of the window, so the scene itself is
    // searched too.
    EXPECT_EQ(app.GetScene().FindComponent<game::LoaderWindow>(true), nullptr)
        << "its node is destroyed";
}

TEST_F(StartUpTest, TheFrameStepWaitsForLoadingThenStepsUpdatablesInOrder) {
    std::vector<std::string> log;
    CountingUpdatable first(log, "first");
    CountingUpdatable second(log, "second");
    game::MainController& main = Main();
    main.AddUpdatable(first);
    main.AddUpdatable(second);

    const int frames = StepUntil([&] { return !main.IsLoading(); });
    ASSERT_GT(frames, 0);
    // The wait stops on the frame that ends loading, so an empty log shows that this frame steps
    // no updatable either.
    EXPECT_TRUE(log.empty()) << "no updatable runs while loading";
    app.StepFrames(2);
    // Two frames with two updatables give four entries; comparing the whole vector checks the
    // order of registration within each frame as well as the count.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(StartUpTest, PauseKeepsTheRealTimeAndResumeMeasuresTheSpan) {
    engine::ScopedLogCapture capture;
    app.StepFrames(30);
    const std::int64_t frames = app.GetTime().FrameCount();
    app.SetPaused(true);
    // 30 frames at 60 per second put the real-time clock at 0.5 s when the pause begins.
    EXPECT_NEAR(Main().PauseTime(), 0.5f, 1e-3f);
    app.StepFrames(120);  // two seconds in the background
    EXPECT_EQ(app.GetTime().FrameCount(), frames) << "a paused app steps no frames";
    app.SetPaused(false);
    // The frame count stood still, so the span can only come from the real-time clock: 120 / 60 =
    // 2.0 s since the pause.
    EXPECT_TRUE(capture.Contains(spdlog::level::info, "Resumed after 2.0 s in the background"));
}

TEST_F(StartUpTest, ResettingProgressReloadsTheSceneAndStartsOver) {
    game::MainController* before = &Main();
    ASSERT_GT(StepUntil([&] { return before->Loader() == nullptr; }), 0);
    // The new scene's objects may reuse the old ones' memory: a node of the old scene tells.
    app.GetScene().CreateNode("Made before the reset");
    before->ResetProgress();
    app.StepFrames(1);
    // The old controller went with its scene, so `before` must not be used from here on.
    game::MainController& after = Main();
    EXPECT_EQ(app.GetScene().Find("Made before the reset"), nullptr) << "the scene is built anew";
    EXPECT_TRUE(after.IsLoading());
    ASSERT_NE(after.Loader(), nullptr);
    EXPECT_NE(app.GetScene().Find("Main Scene/Default Background"), nullptr);
    // As at boot, the new routine starts at the component's first frame, which is why 0.3 is
    // expected only after one more step.
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(after.Loader()->TargetProgress(), 0.3f);
}

TEST_F(StartUpTest, TheBackKeyWithNothingOpenAsksBeforeQuittingOnceStarted) {
    app.StepFrames(2);
    app.GetInput().InjectBackKey();
    app.StepFrames(1);
    EXPECT_EQ(app.GetScene().FindComponent<game::SimpleDialogWindow>(), nullptr)
        << "before start-up registered for the back key";
    ASSERT_GT(StepUntil([&] { return !Main().IsLoading(); }), 0);
    // Searched anew at each call, because the question is closed and opened again several times
    // below and an older pointer would not follow.
    const auto question = [&] { return app.GetScene().FindComponent<game::SimpleDialogWindow>(); };

    app.GetInput().InjectBackKey();
    app.StepFrames(1);
    ASSERT_NE(question(), nullptr) << "the exit question";
    EXPECT_EQ(question()->GetNode().Find("Panel/Message")->GetComponent<engine::Text>()->GetText(),
              "Leave the game? Your creatures will be waiting for you.");
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(question(), nullptr) << "the back key again closes the question";
    EXPECT_FALSE(app.QuitRequested());

    app.GetInput().InjectBackKey();
    app.StepFrames(1);
    ASSERT_NE(question(), nullptr);
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "ExitDialog.png");
    question()->GetNode().Find("Panel/Buttons/No")->GetComponent<engine::Button>()->Press();
    app.StepFrames(2);
    EXPECT_FALSE(app.QuitRequested()) << "no stays";
    app.GetInput().InjectBackKey();
    app.StepFrames(1);
    question()->GetNode().Find("Panel/Buttons/Yes")->GetComponent<engine::Button>()->Press();
    // No frame is stepped after the press, so the button's handler itself has to request the quit.
    EXPECT_TRUE(app.QuitRequested()) << "yes quits";
}

TEST_F(StartUpTest, TheVersionIsVFollowedByTheApplicationVersion) {
    EXPECT_EQ(Main().Version(), std::string("v") + HATCHVERSE_VERSION);
    Main().ApplicationQuit();
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace

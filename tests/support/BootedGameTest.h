#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessApp.h"
#include "support/RecordingUrlOpener.h"

namespace testing_support {

// The whole game booted headless on the manual clock, on an in-memory store and without
// network (the time server never answers). The player has accepted the privacy policy unless
// the test asks for a fresh player, who is shown it at the end of start-up. A new game starts
// with the merge tutorial; a test about something else may boot with the tutorial behind it.
class BootedGameTest : public ::testing::Test {
protected:
    // `adsOutcome`: what the desktop ad mediation does with videos (the build setting if none);
    // `appOptions`: how the app draws (off-screen at 540x960 unless told).
    explicit BootedGameTest(bool privacyPolicyAccepted = true,
                            std::filesystem::path dataDirectory = HATCHVERSE_TEST_WORK_DIR,
                            std::optional<platform::DesktopAdsOutcome> adsOutcome = std::nullopt,
                            bool tutorialFinished = false,
                            engine::AppOptions appOptions = HeadlessOptions())
        : app(std::move(appOptions)) {
        if (privacyPolicyAccepted) store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
        if (tutorialFinished) SaveFinishedTutorial(store);
        game::LaunchOptions launch;
        launch.dataDirectory = std::move(dataDirectory);
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        launch.urlOpener = &browser;
        launch.adsOutcome = adsOutcome;
        launch.randomSeed = 20261224;  // one replayable game: spawn points, wandering, draws
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
    }

    game::MainController& Main() {
        game::MainController* main = app.GetScene().FindComponent<game::MainController>();
        EXPECT_NE(main, nullptr);
        return *main;
    }

    // Steps frames until the condition holds; the number of frames it took, or -1.
    template <typename Condition>
    int StepUntil(Condition condition, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            app.StepFrames(1);
            if (condition()) return frames;
        }
        return -1;
    }

    // The era whose field is on screen.
    game::EraView& ShownEra() {
        game::LevelSceneController* level =
            app.GetScene().FindComponent<game::LevelSceneController>();
        EXPECT_NE(level, nullptr);
        return level->EraViewAt(0).IsShown() ? level->EraViewAt(0) : level->EraViewAt(1);
    }
    // Where a point of the field stands on the screen, in pixels: what a touch aims at.
    engine::Vector2 Pixels(engine::Vector2 world) {
        const game::RelativeScreenPosition relative =
            app.GetScene().FindComponent<game::LevelSceneController>()->GetScreenRelativePosition(
                world);
        const engine::Vector2 screen = app.GetScene().ScreenSize();
        return {relative.x * screen.x, relative.y * screen.y};
    }
    // A finger down and up again a frame later.
    void Tap(engine::Vector2 pixels) {
        app.GetInput().InjectPointerDown(pixels);
        app.StepFrames(1);
        app.GetInput().InjectPointerUp(pixels);
        app.StepFrames(1);
    }

    platform::InMemoryPreferenceStore store;
    FakeUdpClient offline;
    RecordingUrlOpener browser;
    engine::App app;
};

}  // namespace testing_support

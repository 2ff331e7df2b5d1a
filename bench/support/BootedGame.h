#pragma once

#include <filesystem>
#include <memory>

#include "../../tests/support/FakeUdpClient.h"
#include "../../tests/support/FinishedTutorial.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/app/MainController.h"
#include "game/gui/GuiController.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace bench_support {

// Who the benchmarks boot the game for: a fresh player gets the privacy question over the
// field after the loader; a returning player answered it on an earlier start and has done the
// tutorial; a learning one answered it and is being taught the first merge.
enum class Player { Fresh, Returning, Learning };

// The whole game booted headless (at 540x960 unless told) on an in-memory store and offline,
// stepped until its loader has closed (or the frame budget ran out: Started() says which).
class BootedGame {
public:
    explicit BootedGame(Player player, int maxFrames = 1200, int width = 540, int height = 960)
        : app(Options(width, height)) {
        if (player != Player::Fresh)
            store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
        if (player == Player::Returning) testing_support::SaveFinishedTutorial(store);
        game::LaunchOptions launch;
        launch.dataDirectory = std::filesystem::temp_directory_path();
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        launch.randomSeed = 20261224;  // one replayable game: spawn points, wandering, draws
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
        for (int frame = 0; frame < maxFrames && !Started(); ++frame) app.StepFrames(1);
    }

    game::MainController& Main() { return *app.GetScene().FindComponent<game::MainController>(); }
    game::GuiController& Gui() { return *Main().GetGuiController(); }
    bool Started() { return Main().Loader() == nullptr; }

    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient offline;  // no reply: every time request fails at once
    engine::App app;

private:
    static engine::AppOptions Options(int width, int height) {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        options.width = width;
        options.height = height;
        return options;
    }
};

}  // namespace bench_support

// A frame of the full game screen at 540 x 960 on the software renderer: the field with its
// creatures, the era panel and the top panel while the balances count, updated and drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/FakeUdpClient.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

// The whole game booted headless and offline, played until its loader has closed.
struct BootedGame {
    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient offline;
    std::unique_ptr<engine::App> app;

    BootedGame() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        options.width = 540;
        options.height = 960;
        app = std::make_unique<engine::App>(options);
        // A returning player: the privacy question was answered on an earlier start.
        store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
        game::LaunchOptions launch;
        launch.dataDirectory = std::filesystem::temp_directory_path();
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        game::RegisterGameComponents(app->Components(), launch);
        app->LoadScene("Scenes/Main");
        for (int frame = 0; frame < 600 && Main().Loader() != nullptr; ++frame) app->StepFrames(1);
    }
    game::MainController& Main() { return *app->GetScene().FindComponent<game::MainController>(); }
};

void BM_MainScreenFrame(benchmark::State& state) {
    BootedGame game;
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    game::EraController& era = *planet.EraControllers().Value().front();
    for (int i = 0; i < 10 && era.CanSpawnUnit().Value(); ++i) era.OpenBox(planet.AddUnit(i % 4));
    game::CurrencyController& currencies = *game.Main().GetCurrencyController();
    game.app->StepFrames(30);
    game.app->RenderFrame();
    int frame = 0;
    for (auto _ : state) {
        // A new amount every few frames keeps both counters rolling.
        if (++frame % 8 == 0) {
            currencies.CurrencyDelta({"Soft", game::BigInteger(123457)});
            currencies.CurrencyDelta({"Hard", game::BigInteger(1)});
        }
        game.app->StepFrames(1);
        game.app->RenderFrame();
    }
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

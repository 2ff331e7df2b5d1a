// A frame of the booted game with the slot machine open and its three reels spinning: the
// frame step (reels, blur, lights) and the drawing, as the player's phone does 60 times a
// second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/roulette/RouletteWindowController.h"
#include "platform/net/UdpClient.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

// No network: the time request fails at once, so the start-up does not wait on the clock.
class OfflineRequest final : public platform::UdpRequest {
public:
    bool Poll() override { return true; }
    bool Succeeded() const override { return false; }
    const platform::UdpReply& Reply() const override { return none; }
    const std::string& Error() const override { return error; }

private:
    platform::UdpReply none;
    std::string error = "offline";
};
class OfflineUdpClient final : public platform::UdpClient {
public:
    std::unique_ptr<platform::UdpRequest> Send(const std::string&, std::uint16_t,
                                               std::span<const std::uint8_t>,
                                               std::chrono::milliseconds) override {
        return std::make_unique<OfflineRequest>();
    }
};

// The booted game of a returning player, past its start-up, on an in-memory store and offline.
struct BootedGame {
    engine::App app{Options()};
    platform::InMemoryPreferenceStore store;
    OfflineUdpClient offline;
    game::MainController* main = nullptr;

    BootedGame() {
        game::LaunchOptions launch;
        launch.dataDirectory = std::filesystem::temp_directory_path();
        // A returning player: the privacy policy was accepted before.
        store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
        main = app.GetScene().FindComponent<game::MainController>();
        for (int frame = 0; frame < 900 && main->Loader() != nullptr; ++frame) app.StepFrames(1);
    }
    bool Started() const { return main->Loader() == nullptr; }

    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        return options;
    }
};

// The same frame with the roulette closed, for comparison.
void BM_GameFrameWithoutRoulette(benchmark::State& state) {
    BootedGame game;
    if (!game.Started()) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
BENCHMARK(BM_GameFrameWithoutRoulette)->Unit(benchmark::kMillisecond);

void BM_RouletteFrameWithReelsSpinning(benchmark::State& state) {
    BootedGame game;
    engine::App& app = game.app;
    game::MainController* main = game.main;
    if (!game.Started()) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    main->GetCurrencyController()->CurrencyDelta({"Spin", 1'000'000});
    game::RouletteWindowController* roulette = main->GetGuiController()->ShowRoulette();
    app.StepFrames(2);
    app.RenderFrame();

    for (auto _ : state) {
        if (!roulette->IsSpinning()) {
            state.PauseTiming();
            while (!roulette->CanStartSpinning()) app.StepFrames(1);
            roulette->PressedButtonHandler();
            app.StepFrames(12);  // all three reels under way
            state.ResumeTiming();
        }
        app.StepFrames(1);
        app.RenderFrame();
    }
}
BENCHMARK(BM_RouletteFrameWithReelsSpinning)->Unit(benchmark::kMillisecond);

}  // namespace

// A frame of the booted game with the slot machine open and its three reels spinning: the
// frame step (reels, blur, lights) and the drawing, as the player's phone does 60 times a
// second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/roulette/RouletteWindowController.h"
#include "support/BootedGame.h"

namespace {

using bench_support::BootedGame;
using bench_support::Player;

// The same frame with the roulette closed, for comparison.
void BM_GameFrameWithoutRoulette(benchmark::State& state) {
    BootedGame game(Player::Returning, 900);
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
    BootedGame game(Player::Returning, 900);
    engine::App& app = game.app;
    game::MainController* main = &game.Main();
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

// A frame of the booted game with the slot machine open and its three reels spinning: the
// frame step (reels, blur, lights) and the drawing, as the player's phone does 60 times a
// second; and the idle machine while the tutorial waits for the first spin, with and without
// its dim around the spin button.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/roulette/RouletteWindow.h"
#include "game/roulette/RouletteWindowController.h"
#include "support/BootedGame.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;

// The same frame with the roulette closed, for comparison.
void BM_GameFrameWithoutRoulette(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted(900);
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
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted(900);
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

// The idle machine with the tutorial's hand on the spin button; with `dimmed` the rest of the
// window is dimmed and guarded too, as shipped.
void RunSpinStep(benchmark::State& state, bool dimmed) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted(900);
    if (!game.Started()) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    game.Main().GetGuiController()->ShowRoulette();
    game.app.StepFrames(30);
    game::RouletteWindow* window = game.app.GetScene().FindComponent<game::RouletteWindow>();
    window->SetActiveStartSpinningTutorial(true);
    engine::Node* spotlight = window->GetNode().Find("TutorialSpotlight");
    if (!dimmed) spotlight->SetActive(false);
    game.app.StepFrames(2);
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
void BM_SpinStepHandOnly(benchmark::State& state) { RunSpinStep(state, false); }
void BM_SpinStepWithSpotlight(benchmark::State& state) { RunSpinStep(state, true); }
BENCHMARK(BM_SpinStepHandOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpinStepWithSpotlight)->Unit(benchmark::kMillisecond);

}  // namespace

// A frame of the booted game while the desktop stand-in video plays over the waiting window:
// the card's animation (turning stars, the bouncing emoji, the count-down and progress bar) and
// the drawing, against the same frame with nothing open.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "game/ads/IAdsController.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "support/BootedGame.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;

// The same frame with nothing open is RouletteBench's BM_GameFrameWithoutRoulette.
void BM_StandInVideoFrame(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted(900);
    if (!game.Started()) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    // The build setting lets the player decide, so the video stays up until closed.
    game.Main().Context()->ads.adsController->ShowStoreAds(nullptr, nullptr);
    game.app.StepFrames(2);
    game.app.RenderFrame();
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
BENCHMARK(BM_StandInVideoFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The flying chest while its strip turns: one whole frame (step and draw) of the booted game
// with the chest window on top and the strip running at spinning speed, and the strip's own
// share of it: moving on by one slot, which hands a slot object back and fills another.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ui/InfiniteScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/FlyingChestWindowModel.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/PossibleRewardChance.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

// The booted game with the opened chest on top, its strip laid out.
struct OpenedChest {
    testing_support::BootedGame game{testing_support::BootOptions::ReturningPlayer()};
    game::FlyingChestWindow* window = nullptr;

    OpenedChest() {
        game.StepUntilStarted();
        std::vector<game::PossibleRewardChance> rewards;
        for (int amount = 1; amount <= 8; ++amount)
            rewards.push_back({1, std::make_shared<game::CurrencyPossibleReward>(
                                      game::CurrencyValue{"Hard", game::BigInteger(amount)})});
        game.Gui().ShowChestWindow({rewards, &game.Main().Universe()->CurrentPlanet()});
        game.app.StepFrames(2);
        game.app.RenderFrame();
        window = game.app.GetScene().FindComponent<game::FlyingChestWindow>();
    }
    engine::InfiniteScrollList& Strip() { return window->Strip(); }
    // Back near the strip's start, so the strip never runs out while it is timed.
    void Rewind() { Strip().CenterOn(4); }
};

void BM_ChestFrameWhileSpinning(benchmark::State& state) {
    OpenedChest chest;
    if (chest.window == nullptr) {
        state.SkipWithError("the chest window did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (chest.Strip().Scroll().Content()->AnchoredPosition().x < -6000) chest.Rewind();
        chest.Strip().Scroll().SetVelocity({-3000, 0});
        state.ResumeTiming();
        chest.game.app.StepFrames(1);
        chest.game.app.RenderFrame();
    }
}
BENCHMARK(BM_ChestFrameWhileSpinning)->Unit(benchmark::kMillisecond);

void BM_StripMovesOnBySlot(benchmark::State& state) {
    OpenedChest chest;
    if (chest.window == nullptr) {
        state.SkipWithError("the chest window did not open");
        return;
    }
    engine::RectTransform& content = *chest.Strip().Scroll().Content();
    const float step = chest.Strip().ItemWidth();
    for (auto _ : state) {
        if (content.AnchoredPosition().x < -6000) chest.Rewind();
        content.SetAnchoredPosition(content.AnchoredPosition() - engine::Vector2{step, 0});
        chest.Strip().Refresh();
    }
}
BENCHMARK(BM_StripMovesOnBySlot)->Unit(benchmark::kMicrosecond);

}  // namespace

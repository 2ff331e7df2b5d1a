// A frame of the game screen while the tutorial's pointer waits on the first egg, with its
// dim of four rectangles around the egg as shipped, with the rectangles clear (the guard's
// cost without the dim), and with the tutorial behind the player.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialPanel.h"
#include "support/BootedGame.h"

namespace {

using bench_support::BootedGame;
using bench_support::Player;

enum class Dim { Shipped, Clear };

void RunFrames(benchmark::State& state, Player player, Dim dim) {
    BootedGame game(player, 600);
    game.app.StepFrames(60);
    game::TutorialPanel* panel = game.app.GetScene().FindComponent<game::TutorialPanel>();
    if (player == Player::Learning && (panel == nullptr || !panel->IsShown())) {
        state.SkipWithError("the tutorial's pointer is not shown");
        return;
    }
    if (panel != nullptr && dim == Dim::Clear) {
        for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
            engine::Node* guard = panel->GetNode().Find(std::string("Blockers/") + side);
            guard->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        }
    }
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}

void BM_TutorialBehind(benchmark::State& state) {
    RunFrames(state, Player::Returning, Dim::Shipped);
}
void BM_PointerWithClearGuard(benchmark::State& state) {
    RunFrames(state, Player::Learning, Dim::Clear);
}
void BM_PointerWithDim(benchmark::State& state) {
    RunFrames(state, Player::Learning, Dim::Shipped);
}
BENCHMARK(BM_TutorialBehind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerWithClearGuard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerWithDim)->Unit(benchmark::kMillisecond);

}  // namespace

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

using testing_support::BootedGame;
using testing_support::BootOptions;

enum class Dim { Shipped, Clear };

// A learning player is being taught the first merge; a returning one has the tutorial behind.
void RunFrames(benchmark::State& state, bool learning, Dim dim) {
    BootedGame game(learning ? BootOptions{} : BootOptions::ReturningPlayer());
    game.StepUntilStarted(600);
    game.app.StepFrames(60);
    game::TutorialPanel* panel = game.app.GetScene().FindComponent<game::TutorialPanel>();
    if (learning && (panel == nullptr || !panel->IsShown())) {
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
    RunFrames(state, /*learning=*/false, Dim::Shipped);
}
void BM_PointerWithClearGuard(benchmark::State& state) {
    RunFrames(state, /*learning=*/true, Dim::Clear);
}
void BM_PointerWithDim(benchmark::State& state) {
    RunFrames(state, /*learning=*/true, Dim::Shipped);
}
BENCHMARK(BM_TutorialBehind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerWithClearGuard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerWithDim)->Unit(benchmark::kMillisecond);

}  // namespace

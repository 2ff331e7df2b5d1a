// A frame of the full game screen at 540 x 960 on the software renderer: the field with its
// creatures, the era panel and the top panel while the balances count, updated and drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;

void BM_MainScreenFrame(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted(600);
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    game::EraController& era = *planet.EraControllers().Value().front();
    for (int i = 0; i < 10 && era.CanSpawnUnit().Value(); ++i) era.OpenBox(planet.AddUnit(i % 4));
    game::CurrencyController& currencies = *game.Main().GetCurrencyController();
    game.app.StepFrames(30);
    game.app.RenderFrame();
    int frame = 0;
    for (auto _ : state) {
        // A new amount every few frames keeps both counters rolling.
        if (++frame % 8 == 0) {
            currencies.CurrencyDelta({"Soft", game::BigInteger(123457)});
            currencies.CurrencyDelta({"Hard", game::BigInteger(1)});
        }
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

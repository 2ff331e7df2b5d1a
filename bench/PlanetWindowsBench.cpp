// The planet's windows in the booted game: one frame (step, layout and draw) while the
// creatures catalog of the largest planet scrolls, the same without scrolling or without
// drawing, and opening the creatures shop (made, filled and laid out, as the frame before
// drawing does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/gui/GuiController.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/PooledScrollList.h"
#include "game/states/PlanetState.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

using bench_support::BootedGame;
using bench_support::Player;

// Terra has the most eras; every creature of its tree is marked as met, so every cell shows
// a picture and a name.
void BM_CatalogScrollFrame(benchmark::State& state) {
    BootedGame game(Player::Returning);
    game::PlanetState& planet = game.Main().Universe()->CurrentPlanet().State();
    for (const game::EraData& era : game.Main().GetDatabase()->ErasData().EraDatas())
        for (const std::string& unit : era.UnitDataIds()) planet.AddUnitSpawned(unit);
    game.Gui().ShowCreaturesCatalog();
    game.app.StepFrames(1);
    game.app.RenderFrame();
    auto* catalog = game.app.GetScene().FindComponent<game::CreaturesCatalogWindow>();
    engine::RectTransform& content =
        *catalog->GetNode().Find("Panel/Scroll/Viewport/Content")->AttachedRectTransform();
    const float end = content.Size().y;
    float position = 0;
    for (auto _ : state) {
        // A steady fling down the tree, back to the top at its end.
        position = position + 23 > end ? 0 : position + 23;
        content.SetAnchoredPosition(1, position);
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
    state.counters["lines"] = static_cast<double>(catalog->List()->RowCount());
    state.counters["made"] = static_cast<double>(catalog->List()->VisibleCount());
}
BENCHMARK(BM_CatalogScrollFrame)->Unit(benchmark::kMillisecond);

// The same window drawn without scrolling: what drawing it costs by itself (headless, the
// software rasterizer fills every layer of the full-screen dialog).
void BM_CatalogStillFrame(benchmark::State& state) {
    BootedGame game(Player::Returning);
    game.Gui().ShowCreaturesCatalog();
    game.app.StepFrames(1);
    game.app.RenderFrame();
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
BENCHMARK(BM_CatalogStillFrame)->Unit(benchmark::kMillisecond);

// Scrolling without drawing: the list's recycling and the frame's layout.
void BM_CatalogScrollStepAndLayout(benchmark::State& state) {
    BootedGame game(Player::Returning);
    game.Gui().ShowCreaturesCatalog();
    game.app.StepFrames(1);
    game.app.RenderFrame();
    auto* catalog = game.app.GetScene().FindComponent<game::CreaturesCatalogWindow>();
    engine::RectTransform& content =
        *catalog->GetNode().Find("Panel/Scroll/Viewport/Content")->AttachedRectTransform();
    const float end = content.Size().y;
    float position = 0;
    for (auto _ : state) {
        position = position + 23 > end ? 0 : position + 23;
        content.SetAnchoredPosition(1, position);
        game.app.StepFrames(1);
        engine::UiRenderPass::LayOut(game.app.GetScene());
    }
}
BENCHMARK(BM_CatalogScrollStepAndLayout)->Unit(benchmark::kMillisecond);

// The shop of a planet whose twelve first creatures are met, from the click to a laid-out
// window.
void BM_OpenCreaturesShop(benchmark::State& state) {
    BootedGame game(Player::Returning);
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    while (planet.MaxOpenedUnitIndex().Value() < 12) {
        const std::string kind = *planet.GetUnitId(planet.MaxOpenedUnitIndex().Value());
        game::EraController& era = *planet.GetEraControllerContainsUnitData(kind);
        for (int i = 0; i < 2; ++i) era.OpenBox(planet.AddUnit(kind));
        const std::size_t count = era.Units().size();
        const int reached = planet.MaxOpenedUnitIndex().Value();
        era.OfferCombine(*era.Units()[count - 2], *era.Units()[count - 1]);
        for (int frame = 0; frame < 120 && planet.MaxOpenedUnitIndex().Value() == reached; ++frame)
            game.app.StepFrames(1);
    }
    game::CreaturesWindowController& shop = game.Gui().GetPlanetWindows()->CreaturesWindow();
    for (auto _ : state) {
        game.Gui().ShowCreaturesShop();
        engine::UiRenderPass::LayOut(game.app.GetScene());
        state.PauseTiming();
        shop.Close();
        game.app.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCreaturesShop)->Unit(benchmark::kMillisecond);

}  // namespace

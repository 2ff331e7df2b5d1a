// The planet's windows in the booted game: one frame (step, layout and draw) while the
// creatures catalog of the largest planet scrolls, the same without scrolling or without
// drawing, and opening the creatures shop (made, filled and laid out, as the frame before
// drawing does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "game/app/MainController.h"
#include "game/gui/GuiController.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/PooledScrollList.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;

// Merges its way up the planet's tree until the creature with this global index is met (the
// first branch of the tree comes later), then closes the announcements of the new creatures
// with the back key, as a player would before opening a window of the planet.
void MeetCreaturesUpTo(BootedGame& game, int globalIndex) {
    const std::size_t dialogs = game.Gui().DialogWindowCount();
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    while (planet.MaxOpenedUnitIndex().Value() < globalIndex) {
        const std::string kind = *planet.GetUnitId(planet.MaxOpenedUnitIndex().Value());
        game::EraController& era = *planet.GetEraControllerContainsUnitData(kind);
        for (int i = 0; i < 2; ++i) era.OpenBox(planet.AddUnit(kind));
        const std::size_t count = era.Units().size();
        const int reached = planet.MaxOpenedUnitIndex().Value();
        era.OfferCombine(*era.Units()[count - 2], *era.Units()[count - 1]);
        for (int frame = 0; frame < 120 && planet.MaxOpenedUnitIndex().Value() == reached; ++frame)
            game.app.StepFrames(1);
    }
    for (int frame = 0; frame < 600 && game.Gui().DialogWindowCount() > dialogs; ++frame) {
        if (frame % 30 == 0) game.app.GetInput().InjectBackKey();
        game.app.StepFrames(1);
    }
    if (game.Gui().DialogWindowCount() > dialogs)
        throw std::runtime_error("announcements stay open");
}

// The catalog opened and drawn once.
game::CreaturesCatalogWindow& OpenCatalog(BootedGame& game) {
    game.Gui().ShowCreaturesCatalog();
    game.app.StepFrames(1);
    game.app.RenderFrame();
    return *game.app.GetScene().FindComponent<game::CreaturesCatalogWindow>();
}

engine::RectTransform& CatalogContent(game::CreaturesCatalogWindow& catalog) {
    return *catalog.GetNode().Find("Panel/Scroll/Viewport/Content")->AttachedRectTransform();
}

// One step down the list, back to the top past its end.
void ScrollOn(engine::RectTransform& content, float& position) {
    position = position + 23 > content.Size().y ? 0 : position + 23;
    content.SetAnchoredPosition(1, position);
}

// A steady fling down Terra's tree, the planet with the most eras, back to the top at its end.
// The returning player met the first two eras, so the upper cells show pictures and names, the
// lower ones question marks. A fresh player has the privacy question open behind the catalog
// (and, answering nothing, met no creature yet).
void CatalogScrollFrame(benchmark::State& state, bool returning) {
    BootedGame game(returning ? BootOptions::ReturningPlayer() : BootOptions::FreshPlayer());
    game.StepUntilStarted();
    if (returning) MeetCreaturesUpTo(game, 12);
    game::CreaturesCatalogWindow& catalog = OpenCatalog(game);
    engine::RectTransform& content = CatalogContent(catalog);
    float position = 0;
    for (auto _ : state) {
        ScrollOn(content, position);
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
    state.counters["lines"] = static_cast<double>(catalog.List()->RowCount());
    state.counters["made"] = static_cast<double>(catalog.List()->VisibleCount());
    state.counters["met"] = static_cast<double>(catalog.OpenedCount());
}

void BM_CatalogScrollFrame(benchmark::State& state) {
    CatalogScrollFrame(state, /*returning=*/true);
}
BENCHMARK(BM_CatalogScrollFrame)->Unit(benchmark::kMillisecond);

void BM_CatalogScrollFrameOverPrivacyQuestion(benchmark::State& state) {
    CatalogScrollFrame(state, /*returning=*/false);
}
BENCHMARK(BM_CatalogScrollFrameOverPrivacyQuestion)->Unit(benchmark::kMillisecond);

// The same window drawn without scrolling: what drawing it costs by itself (headless, the
// painter fills every layer of the full-screen dialog).
void BM_CatalogStillFrame(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted();
    MeetCreaturesUpTo(game, 12);
    OpenCatalog(game);
    for (auto _ : state) {
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}
BENCHMARK(BM_CatalogStillFrame)->Unit(benchmark::kMillisecond);

// Scrolling without drawing: the list's recycling and the frame's layout.
void BM_CatalogScrollStepAndLayout(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted();
    game::CreaturesCatalogWindow& catalog = OpenCatalog(game);
    engine::RectTransform& content = CatalogContent(catalog);
    float position = 0;
    for (auto _ : state) {
        ScrollOn(content, position);
        game.app.StepFrames(1);
        engine::UiRenderPass::LayOut(game.app.GetScene());
    }
}
BENCHMARK(BM_CatalogScrollStepAndLayout)->Unit(benchmark::kMillisecond);

// The shop of a planet whose twelve first creatures are met, from the click to a laid-out
// window.
void BM_OpenCreaturesShop(benchmark::State& state) {
    BootedGame game(BootOptions::ReturningPlayer());
    game.StepUntilStarted();
    MeetCreaturesUpTo(game, 12);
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

// A frame (step and drawing) of every whole screen of the booted game, each at the authored
// 540 x 960 and at a phone's 1080 x 1920, so that the cost of the larger output reads off
// side by side: the main screen, the creatures shop, the catalog scrolling, the upgrades, the
// map, the missions, the roulette spinning, the new-creature window, the stand-in video, the
// settings, a dialog over the field and the tutorial's dim. Every frame is stepped and drawn as
// the game draws it headless: again where it changed since the last one (what moves, scrolls
// or counts); and, with the third argument 1, drawn whole every frame, as after the window was
// exposed (the worst case, and what a renderer's output costs). With HATCHVERSE_SCREENS_DIR
// set, each screen is also
// written there as <screen>_<width>x<height>.png once it has settled, to look at.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/IAdsController.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/NewUnitWindow.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;

// Who plays: a returning player (the tutorial behind them, a full field), or one being taught
// the first merge under the tutorial's dim.
enum class Player { Returning, Learning };

// Fills the first era's field, as a player's screen is most of the time.
void FillField(BootedGame& game) {
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    game::EraController& era = *planet.EraControllers().Value().front();
    for (int i = 0; i < 10 && era.CanSpawnUnit().Value(); ++i) era.OpenBox(planet.AddUnit(i % 4));
    game.app.StepFrames(30);
}

// Merges the newest creature with its twin: the window announcing the next one opens.
bool OpenNewCreatureWindow(BootedGame& game) {
    game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
    const std::string kind = *planet.GetUnitId(planet.MaxOpenedUnitIndex().Value());
    game::EraController& era = *planet.GetEraControllerContainsUnitData(kind);
    for (int i = 0; i < 2; ++i) era.OpenBox(planet.AddUnit(kind));
    const std::size_t count = era.Units().size();
    era.OfferCombine(*era.Units()[count - 2], *era.Units()[count - 1]);
    for (int frame = 0; frame < 240; ++frame) {
        game.app.StepFrames(1);
        if (game.app.GetScene().FindComponent<game::NewUnitWindow>() != nullptr) return true;
    }
    return false;
}

// Boots the game at the benchmark's size, opens the screen, lets it settle, then times frames;
// `everyFrame` runs before each step (a scroll, a new spin).
void TimeScreen(benchmark::State& state, const std::string& screen, Player player,
                const std::function<bool(BootedGame&)>& open,
                const std::function<void(BootedGame&)>& everyFrame = {}) {
    BootOptions boot = player == Player::Returning ? BootOptions::ReturningPlayer() : BootOptions{};
    boot.width = static_cast<int>(state.range(0));
    boot.height = static_cast<int>(state.range(1));
    BootedGame game(boot);
    if (!game.StepUntilStarted(900)) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    if (player == Player::Returning) FillField(game);
    if (!open(game)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    game.app.StepFrames(30);
    game.app.RenderFrame();
    const bool whole = state.range(2) != 0;
    if (const char* folder = std::getenv("HATCHVERSE_SCREENS_DIR")) {
        game.app.SaveScreenshot(std::filesystem::path(folder) /
                                (screen + "_" + std::to_string(state.range(0)) + "x" +
                                 std::to_string(state.range(1)) + (whole ? "_whole" : "") +
                                 ".png"));
    }
    for (auto _ : state) {
        if (everyFrame) everyFrame(game);
        if (whole) {
            // What the output showed is gone, as when the window is exposed: drawn whole.
            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&exposed);
        }
        game.app.StepFrames(1);
        game.app.RenderFrame();
    }
}

bool Nothing(BootedGame&) { return true; }

void BM_MainScreen(benchmark::State& state) {
    TimeScreen(state, "MainScreen", Player::Returning, Nothing);
}

void BM_CreaturesShop(benchmark::State& state) {
    TimeScreen(state, "CreaturesShop", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowCreaturesShop();
        return true;
    });
}

void BM_CatalogScrolling(benchmark::State& state) {
    float position = 0;
    TimeScreen(
        state, "CatalogScrolling", Player::Returning,
        [](BootedGame& game) {
            game.Gui().ShowCreaturesCatalog();
            return true;
        },
        [&position](BootedGame& game) {
            auto* catalog = game.app.GetScene().FindComponent<game::CreaturesCatalogWindow>();
            engine::RectTransform& content =
                *catalog->GetNode().Find("Panel/Scroll/Viewport/Content")->AttachedRectTransform();
            position = position + 23 > content.Size().y ? 0 : position + 23;
            content.SetAnchoredPosition(1, position);
        });
}

void BM_Upgrades(benchmark::State& state) {
    TimeScreen(state, "Upgrades", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowUpgrades();
        return true;
    });
}

void BM_Map(benchmark::State& state) {
    TimeScreen(state, "Map", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowUniverseMap();
        return true;
    });
}

void BM_Missions(benchmark::State& state) {
    TimeScreen(state, "Missions", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowMissions();
        return true;
    });
}

void BM_RouletteSpinning(benchmark::State& state) {
    game::RouletteWindowController* roulette = nullptr;
    TimeScreen(
        state, "RouletteSpinning", Player::Returning,
        [&roulette](BootedGame& game) {
            game.Main().GetCurrencyController()->CurrencyDelta({"Spin", 1'000'000});
            roulette = game.Gui().ShowRoulette();
            return roulette != nullptr;
        },
        [&roulette](BootedGame& game) {
            if (roulette->IsSpinning()) return;
            for (int frame = 0; frame < 600 && !roulette->CanStartSpinning(); ++frame)
                game.app.StepFrames(1);
            roulette->PressedButtonHandler();
            game.app.StepFrames(12);  // all three reels under way
        });
}

void BM_NewCreatureWindow(benchmark::State& state) {
    TimeScreen(state, "NewCreatureWindow", Player::Returning, OpenNewCreatureWindow);
}

void BM_StandInVideo(benchmark::State& state) {
    TimeScreen(state, "StandInVideo", Player::Returning, [](BootedGame& game) {
        // The build setting lets the player decide, so the video stays up until closed.
        game.Main().Context()->ads.adsController->ShowStoreAds(nullptr, nullptr);
        return true;
    });
}

void BM_Settings(benchmark::State& state) {
    TimeScreen(state, "Settings", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowSettingsWindow();
        return true;
    });
}

void BM_DialogOverField(benchmark::State& state) {
    TimeScreen(state, "DialogOverField", Player::Returning, [](BootedGame& game) {
        game.Gui().ShowNotEnoughHardCurrencyWindow();
        return true;
    });
}

void BM_TutorialDim(benchmark::State& state) {
    TimeScreen(state, "TutorialDim", Player::Learning, Nothing);
}

// A second of the main screen left alone, as the real-time loop plays it: 60 frames stepped,
// each drawn only when it changed. Its CPU time per second is the share of a core the still
// screen costs; the counters tell the frames and pixels drawn in it.
void BM_MainScreenLeftAloneSecond(benchmark::State& state) {
    BootOptions boot = BootOptions::ReturningPlayer();
    boot.width = static_cast<int>(state.range(0));
    boot.height = static_cast<int>(state.range(1));
    BootedGame game(boot);
    if (!game.StepUntilStarted(900)) {
        state.SkipWithError("the game did not finish starting");
        return;
    }
    FillField(game);
    game.app.StepFrames(120);
    game.app.RenderFrame();
    const std::uint64_t framesBefore = game.app.FramesDrawn();
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            game.app.StepFrames(1);
            game.app.RenderFrameIfChanged();
        }
    }
    state.counters["drawnPerSecond"] =
        benchmark::Counter(static_cast<double>(game.app.FramesDrawn() - framesBefore) /
                           static_cast<double>(state.iterations()));
}

BENCHMARK(BM_MainScreenLeftAloneSecond)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

#define SCREEN(name)            \
    BENCHMARK(name)             \
        ->Args({540, 960, 0})   \
        ->Args({1080, 1920, 0}) \
        ->Args({540, 960, 1})   \
        ->Args({1080, 1920, 1}) \
        ->Unit(benchmark::kMillisecond)

SCREEN(BM_MainScreen);
SCREEN(BM_CreaturesShop);
SCREEN(BM_CatalogScrolling);
SCREEN(BM_Upgrades);
SCREEN(BM_Map);
SCREEN(BM_Missions);
SCREEN(BM_RouletteSpinning);
SCREEN(BM_NewCreatureWindow);
SCREEN(BM_StandInVideo);
SCREEN(BM_Settings);
SCREEN(BM_DialogOverField);
SCREEN(BM_TutorialDim);

}  // namespace

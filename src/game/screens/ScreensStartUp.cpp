/*
 * Builds and connects the main screens in three steps that share their results through the
 * start-up context. CreateMainScreens makes the window slots, the announcements and the era
 * panel's controller before there is a universe; ShowMainScreens then makes the top panel's
 * controller, opens both panels and shows the current planet; StartMergeHint adds the hint last.
 * Much of the work is done by lambdas that run later, on a click, an event or a layout change, and
 * read the context at that time. The context and the objects they refer to must therefore outlive
 * them.
 */
#include "game/screens/ScreensStartUp.h"

#include <memory>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/app/FrameInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/gui/LoaderWindowController.h"
#include "game/level/InputController.h"
#include "game/level/MergeHintView.h"
#include "game/missions/MissionsManager.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/AnnouncementWindows.h"
#include "game/screens/EraPanelController.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/ScreenWindowSlots.h"
#include "game/screens/TopPanelController.h"
#include "game/services/AudioManager.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/store/VipController.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/ILevelScene.h"
#include "game/world/MergeHintController.h"
#include "game/world/PlanetController.h"
#include "game/world/SpawnCoordinateProvider.h"
#include "game/world/UniverseController.h"

namespace game {

namespace {

// A rectangle of the era panel in screen pixels (y up), through the camera the canvas is placed
// by.
engine::Rect ScreenRect(engine::Rect world, const engine::Camera* camera) {
    // Without a camera the rectangle is returned unchanged. Otherwise two opposite corners are
    // converted and the size is taken from their difference: corners landing at (100, 200) and
    // (300, 500) give x 100, y 200, width 200 and height 300.
    if (camera == nullptr) return world;
    const engine::Vector3 low = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vector3 high =
        camera->WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The panels' buttons open the windows the facade knows. The slots are called at click time,
// when every window's controller exists.
void OpenWindowsThroughTheFacade(StartUpContext& context) {
    // The facade and the slots are dereferenced right away, so both must be in the context before
    // this runs.
    GuiController& facade = *context.gui.guiController;
    ScreenWindowSlots& slots = *context.screens.screenWindowSlots;
    // The planet argument is dropped here and for the upgrades, as the facade's calls take none.
    slots.ShowCreaturesWindow = [&facade](PlanetController&) { facade.ShowCreaturesShop(); };
    slots.ShowUpgradesWindow = [&facade](PlanetController&) { facade.ShowUpgrades(); };
    slots.ShowCreaturesCatalogWindow = [&facade] { facade.ShowCreaturesCatalog(); };
    slots.ShowMarketWindow = [&facade](MarketWindowSection section) { facade.ShowMarket(section); };
    // The more-gold window picks its booster and duration from the boosters running now.
    slots.ShowMoreGoldWindow = [&facade](BoosterTypes, TimeSpan) { facade.ShowMoreGoldWindow(); };
    slots.ShowVipWindow = [&facade] { facade.ShowVipWindow(); };
    // The era panel steps away under the map; back from the map, it comes back and both panels
    // show the planet the player chose there.
    auto mapHidden = std::make_shared<engine::Subscription>();
    // The subscription is held by a shared pointer because a std::function can be copied: every
    // copy of this slot then sees the same subscription, and it lives as long as the slot does.
    slots.ShowMap = [&context, &facade, mapHidden] {
        facade.ShowUniverseMap();
        // Without the planet windows nothing would report the map's closing, so the era panel is
        // left in place rather than hidden with no way back.
        if (context.screens.planetWindows == nullptr) return;
        EraPanelController& eraPanel = *context.screens.eraPanelController;
        if (eraPanel.HasView()) eraPanel.Hide();
        // An active subscription from an earlier opening is kept, so opening the map again does
        // not subscribe again.
        if (mapHidden->IsActive()) return;
        *mapHidden = context.screens.planetWindows->UniverseWindow().Hided.Subscribe([&context] {
            // The planet is asked for when the map hides, not when it opens, so a choice made on
            // the map counts. The handler uses the universe and the top panel's controller without
            // a null check; the latter is set only in ShowMainScreens.
            PlanetController& planet = context.world.universeController->CurrentPlanet();
            // Loading the new model first unloads the old one, which takes the progress bar away
            // from the previous planet's reward.
            context.screens.topPanelController->ShowModel(
                TopPanelModel{&planet.CombineCreaturesReward()});
            EraPanelController& shown = *context.screens.eraPanelController;
            // Only showing depends on a view; the controller is told the planet either way.
            if (shown.HasView()) shown.Show();
            shown.ShowPlanet(planet);
        });
    };
    // While the roulette is open the creatures under it stop wandering.
    auto rouletteClosed = std::make_shared<engine::Subscription>();
    slots.ShowRouletteWindow = [&context, &facade, rouletteClosed](PlanetController&) {
        RouletteWindowController* roulette = facade.ShowRoulette();
        // With no roulette controller neither event is raised, so the creatures are not stopped
        // with nothing to start them again.
        if (roulette == nullptr) return;
        EraPanelController& eraPanel = *context.screens.eraPanelController;
        // The closing is subscribed to before the opening is announced, and one active
        // subscription serves later openings too.
        if (!rouletteClosed->IsActive()) {
            *rouletteClosed =
                roulette->Closed.Subscribe([&eraPanel] { eraPanel.RouletteWindowHide.Raise(); });
        }
        eraPanel.RouletteWindowShowed.Raise();
    };
}

}  // namespace

// The order matters: the slots come first, because the era panel's controller and the facade
// wiring both dereference them, and the world's window pointers are filled last, from objects that
// exist by then.
void CreateMainScreens(StartUpContext& context) {
    context.screens.screenWindowSlots = &context.owned.Make<ScreenWindowSlots>();
    CallbackStack& cancelStack = context.level.inputController->CancelStack();
    context.screens.announcementWindows = &context.owned.Make<AnnouncementWindows>(
        *context.gui.guiController, cancelStack, context.database->ErasData(),
        context.database->UnitsData(), context.services.audioManager);
    context.screens.eraPanelController = &context.owned.Make<EraPanelController>(
        *context.database, *context.economy.currencyController, *context.screens.screenWindowSlots);
    OpenWindowsThroughTheFacade(context);
    // One object serves as both the new-creature and the era-choice window, and the era panel's
    // controller likewise serves as panel and tutorial hints. The world gets plain pointers; the
    // objects stay with the context's owner.
    context.world.worldWindows.newCreature = context.screens.announcementWindows;
    context.world.worldWindows.eraChoice = context.screens.announcementWindows;
    context.world.worldWindows.eraPanel = context.screens.eraPanelController;
    context.world.worldWindows.tutorialHints = context.screens.eraPanelController;
    // The tutorial steps aside while a dialog or the loader covers the screen (under the map the
    // era panel, and its tutorial with it, is hidden).
    context.screens.eraPanelController->SetScreenBusy([&context] {
        // Facade and loader are looked up at each call, so a loader that appears or goes later is
        // noticed. No loader controller counts as no loader on screen.
        const GuiController& facade = *context.gui.guiController;
        const LoaderWindowController* loader = facade.GetLoaderWindowController();
        return facade.HasDialogWindows() || (loader != nullptr && loader->HasView());
    });
    context.screens.eraPanelController->SetTutorial(context.tutorial.tutorialMoments);
}

void ShowMainScreens(StartUpContext& context) {
    UniverseController& universe = *context.world.universeController;
    // Made in this step and not with the other controllers because its constructor asks the
    // universe for the booster controllers.
    context.screens.topPanelController = &context.owned.Make<TopPanelController>(
        *context.economy.currencyController, universe, *context.states.gameStatesProvider,
        *context.screens.screenWindowSlots);
    // The view is opened before the model is loaded further down, so that loading finds a view to
    // connect the reward bar to and to write the amounts on.
    context.gui.guiController->Open<TopPanelView>(*context.screens.topPanelController);
    context.screens.announcementWindows->SetTopPanelController(context.screens.topPanelController);

    EraPanelController& eraPanel = *context.screens.eraPanelController;
    eraPanel.AttachUniverse(universe, *context.store.vipController, context.world.worldWindows.ads);
    // The missions are optional: without a manager the panel simply gets no mission event.
    if (context.missions.missionsManager != nullptr)
        eraPanel.AttachMissionEnded(&context.missions.missionsManager->MissionEnded());
    // Creatures wander, and eggs and boxes land, only where no side button stands: the panel
    // says where that is whenever a button or an offer comes or goes.
    eraPanel.AttachFreeFieldListener(
        [levelScene = context.level.levelScene, input = context.level.inputController,
         spawnArea = context.scene.FindComponent<SpawnCoordinateProvider>(),
         scene = &context.scene](const EraPanelView& view) {
            // No input controller means no camera, and ScreenRect then passes the rectangles
            // through unconverted. The level scene, input and spawn area are captured as pointers
            // now, so replacing them in the context later has no effect here.
            const engine::Camera* camera = input != nullptr ? input->Camera() : nullptr;
            if (levelScene != nullptr)
                levelScene->SetConstraintAreaRect(ScreenRect(view.FreeFieldWorldRect(), camera));
            const engine::Vector2 screen = scene->ScreenSize();
            // The sizes are divisors below, so a screen without a width or height yet is skipped.
            if (spawnArea != nullptr && screen.x > 0 && screen.y > 0) {
                const engine::Rect landing = ScreenRect(view.LandingWorldRect(), camera);
                // The spawn area takes fractions of the screen, while the level scene above takes
                // pixels. On a 1000 by 2000 screen a landing area at (100, 400) sized 800 by 1200
                // becomes 0.1, 0.2, 0.8 and 0.6.
                spawnArea->SetFreeArea({landing.x / screen.x, landing.y / screen.y,
                                        landing.width / screen.x, landing.height / screen.y});
            }
        });
    // Opened only after the universe, missions and free-field listener are attached, so the view
    // finds its controller complete.
    context.gui.guiController->Open<EraPanelView>(eraPanel);

    PlanetController& planet = universe.CurrentPlanet();
    context.screens.topPanelController->ShowModel(TopPanelModel{&planet.CombineCreaturesReward()});
    eraPanel.ShowPlanet(planet);
    // Reports the free field once with the planet in place, so the field need not wait for a
    // button to come or go.
    eraPanel.AnnounceFreeField();
}

void StartMergeHint(StartUpContext& context) {
    // A missing hint view stops the start-up with an exception before anything is made or
    // subscribed.
    MergeHintView* view = context.scene.FindComponent<MergeHintView>();
    if (view == nullptr) throw std::logic_error("The scene has no MergeHintView");
    context.screens.mergeHint = &context.owned.Make<MergeHintController>(
        *context.world.universeController,
        context.states.settingsStatesProvider->States().MergeHintEnabled(),
        [&context] {
            // The same test as the era panel's busy check, with a running tutorial step added. The
            // tutorial may be null and then never silences the hint.
            const GuiController& facade = *context.gui.guiController;
            const LoaderWindowController* loader = facade.GetLoaderWindowController();
            return facade.HasDialogWindows() || (loader != nullptr && loader->HasView()) ||
                   (context.tutorial.tutorialMoments != nullptr &&
                    context.tutorial.tutorialMoments->AnyStepRunning());
        },
        context.app.GetTime(), *view, context.screens.eraPanelController);
    // Subscribed after mergeHint is set, because the handler uses that pointer unchecked. The
    // handle is kept in the context, which keeps the subscription alive.
    context.screens.mergeHintTouches =
        context.app.FrameInputTaken.Subscribe([&context](const engine::FrameInput& frame) {
            // One frame can carry several samples. A quick tap with Down and Up in the same frame
            // is passed on as a press and then a release, in the order of the samples; other
            // phases are ignored.
            for (const engine::Input::PointerSample& sample : frame.pointer) {
                if (sample.phase == engine::Input::Phase::Down)
                    context.screens.mergeHint->PointerPressed();
                if (sample.phase == engine::Input::Phase::Up)
                    context.screens.mergeHint->PointerReleased();
            }
        });
    context.updatables.push_back(context.screens.mergeHint);
}

}  // namespace game

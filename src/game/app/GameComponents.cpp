/*
 * Fills the component registry with the makers of the game's scene components, each under the name
 * it is looked up by. The main controller and a few single components are registered here
 * directly, while the rest is left to one function for each subsystem, all on the same registry.
 */
#include "game/app/GameComponents.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdsComponents.h"
#include "game/ads/RewardWindowsComponents.h"
#include "game/app/MainController.h"
#include "game/gui/GuiComponents.h"
#include "game/layout/LayoutComponents.h"
#include "game/level/LevelComponents.h"
#include "game/missions/MissionsComponents.h"
#include "game/offers/OffersComponents.h"
#include "game/roulette/RouletteComponents.h"
#include "game/screens/ScreensComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/store/StoreComponents.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/TutorialPointerBob.h"
#include "game/world/SpawnCoordinateProvider.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry, const LaunchOptions& options) {
    // MainController needs the launch options, so it gets its own maker. The lambda holds a copy,
    // so it still works after the caller's options are gone. Pointers inside the options are
    // copied as pointers: what they point at must outlive the controllers made here.
    registry.Register<MainController>(
        "MainController", [options] { return std::make_unique<MainController>(options); });
    RegisterLevelComponents(registry);
    registry.Register<SpawnCoordinateProvider>("SpawnCoordinateProvider");
    RegisterGuiComponents(registry);
    RegisterLayoutComponents(registry);
    RegisterScreensComponents(registry);
    RegisterMissionsComponents(registry);
    RegisterStoreComponents(registry);
    RegisterOffersComponents(registry);
    RegisterAdsComponents(registry);
    RegisterRouletteComponents(registry);
    RegisterRewardWindowsComponents(registry);
    RegisterServicesComponents(registry);
    registry.Register<TutorialPanel>("TutorialPanel");
    registry.Register<TutorialPointerBob>("TutorialPointerBob");
}

}  // namespace game

#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/BoosterTimerControl.h"
#include "game/screens/CountingAmountText.h"
#include "game/screens/CreatureCatalogControl.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesCatalogRow.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/EggTimerControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/EraFullPanelView.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/FlyingPicturePanel.h"
#include "game/screens/MergeStarsPanel.h"
#include "game/screens/MoneyIncomeControl.h"
#include "game/screens/MoneyIncomeView.h"
#include "game/screens/NewEraButtonControl.h"
#include "game/screens/NewEraWindow.h"
#include "game/screens/NewUnitWindow.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/PlanetControl.h"
#include "game/screens/ProgressRewardView.h"
#include "game/screens/SelectEraControl.h"
#include "game/screens/SelectEraWindow.h"
#include "game/screens/SparkleBurst.h"
#include "game/screens/TopPanelView.h"
#include "game/screens/UniverseWindow.h"
#include "game/screens/UpgradeControl.h"
#include "game/screens/UpgradesWindow.h"

namespace game {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<EraFullPanelView>("EraFullPanelView");
    registry.Register<MoneyIncomeView>("MoneyIncomeView");
    registry.Register<MoneyIncomeControl>("MoneyIncomeControl");
    // The top panel
    registry.Register<TopPanelView>("TopPanelView");
    registry.Register<CountingAmountText>("CountingAmountText");
    registry.Register<BoosterTimerControl>("BoosterTimerControl");
    registry.Register<ProgressRewardView>("ProgressRewardView");
    registry.Register<FlyingPicturePanel>("FlyingPicturePanel");
    registry.Register<MergeStarsPanel>("MergeStarsPanel");
    // The era panel
    registry.Register<EraPanelView>("EraPanelView");
    registry.Register<EggTimerControl>("EggTimerControl");
    registry.Register<EraButtonControl>("EraButtonControl");
    registry.Register<NotificationButton>("NotificationButton");
    // The announcements
    registry.Register<NewUnitWindow>("NewUnitWindow");
    registry.Register<SparkleBurst>("SparkleBurst");
    registry.Register<NewEraWindow>("NewEraWindow");
    registry.Register<NewEraButtonControl>("NewEraButtonControl");
    registry.Register<SelectEraWindow>("SelectEraWindow");
    registry.Register<SelectEraControl>("SelectEraControl");
    registry.Register<CreaturesWindowView>("CreaturesWindowView");
    registry.Register<CreatureControl>("CreatureControl");
    registry.Register<CreaturesCatalogWindow>("CreaturesCatalogWindow");
    registry.Register<CreaturesCatalogRow>("CreaturesCatalogRow");
    registry.Register<CreatureCatalogControl>("CreatureCatalogControl");
    registry.Register<UniverseWindow>("UniverseWindow");
    registry.Register<PlanetControl>("PlanetControl");
    registry.Register<UpgradesWindow>("UpgradesWindow");
    registry.Register<UpgradeControl>("UpgradeControl");
}

}  // namespace game

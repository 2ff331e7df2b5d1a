/*
 * Ties the names used in the window templates to the C++ classes that drive them, by filling the
 * component registry it is given. Whole windows go in through the RegisterWindow helper, while the
 * controls, rows and panels inside them go straight to the registry as plain components. The
 * entries are grouped by screen, a window before its parts.
 */
#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/screens/CountdownControl.h"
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

// The name is a plain string that the compiler does not check against the class in the angle
// brackets. Renaming a class therefore leaves its string as it was, and a template name has to be
// changed together with the string here.
void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    RegisterWindow<EraFullPanelView>(registry, "EraFullPanelView");
    RegisterWindow<MoneyIncomeView>(registry, "MoneyIncomeView");
    registry.Register<MoneyIncomeControl>("MoneyIncomeControl");
    // The top panel
    RegisterWindow<TopPanelView>(registry, "TopPanelView");
    registry.Register<CountingAmountText>("CountingAmountText");
    registry.Register<CountdownControl>("CountdownControl");
    // TopPanelController reaches this bar through the top panel's view and hands it to the current
    // planet's merge-reward controller.
    registry.Register<ProgressRewardView>("ProgressRewardView");
    registry.Register<FlyingPicturePanel>("FlyingPicturePanel");
    registry.Register<MergeStarsPanel>("MergeStarsPanel");
    // The era panel
    RegisterWindow<EraPanelView>(registry, "EraPanelView");
    registry.Register<EggTimerControl>("EggTimerControl");
    registry.Register<EraButtonControl>("EraButtonControl");
    registry.Register<NotificationButton>("NotificationButton");
    // The announcements
    RegisterWindow<NewUnitWindow>(registry, "NewUnitWindow");
    registry.Register<SparkleBurst>("SparkleBurst");
    RegisterWindow<NewEraWindow>(registry, "NewEraWindow");
    registry.Register<NewEraButtonControl>("NewEraButtonControl");
    // The same string stands in SelectEraWindow's Kind as its resourceName, so the two have to
    // change together.
    RegisterWindow<SelectEraWindow>(registry, "SelectEraWindow");
    // Sits on the root of the window's choice template, from which one card per offered era is
    // made.
    registry.Register<SelectEraControl>("SelectEraControl");
    RegisterWindow<CreaturesWindowView>(registry, "CreaturesWindowView");
    registry.Register<CreatureControl>("CreatureControl");
    RegisterWindow<CreaturesCatalogWindow>(registry, "CreaturesCatalogWindow");
    registry.Register<CreaturesCatalogRow>("CreaturesCatalogRow");
    registry.Register<CreatureCatalogControl>("CreatureCatalogControl");
    RegisterWindow<UniverseWindow>(registry, "UniverseWindow");
    registry.Register<PlanetControl>("PlanetControl");
    RegisterWindow<UpgradesWindow>(registry, "UpgradesWindow");
    registry.Register<UpgradeControl>("UpgradeControl");
}

}  // namespace game

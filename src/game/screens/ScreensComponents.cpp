/*
 * Ties the component classes of the windows, and of the rows and controls inside them, to string
 * names in the registry passed in.
 */
#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/CreatureCatalogControl.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesCatalogRow.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/EraFullPanelView.h"
#include "game/screens/MoneyIncomeControl.h"
#include "game/screens/MoneyIncomeView.h"
#include "game/screens/PlanetControl.h"
#include "game/screens/UniverseWindow.h"
#include "game/screens/UpgradeControl.h"
#include "game/screens/UpgradesWindow.h"

namespace game {

// Each string is spelled like its class, but the compiler does not compare the two: renaming a
// class leaves the old name registered without a build error. Whatever looks a component up by
// name depends on the string, so change it together with its users.
void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<EraFullPanelView>("EraFullPanelView");
    registry.Register<MoneyIncomeView>("MoneyIncomeView");
    registry.Register<MoneyIncomeControl>("MoneyIncomeControl");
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

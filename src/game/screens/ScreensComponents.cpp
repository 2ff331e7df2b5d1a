#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/EraFullPanelView.h"
#include "game/screens/MoneyIncomeControl.h"
#include "game/screens/MoneyIncomeView.h"

namespace game {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<EraFullPanelView>("EraFullPanelView");
    registry.Register<MoneyIncomeView>("MoneyIncomeView");
    registry.Register<MoneyIncomeControl>("MoneyIncomeControl");
}

}  // namespace game

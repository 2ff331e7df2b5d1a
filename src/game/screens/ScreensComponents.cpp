#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/EraFullPanelView.h"

namespace game {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<EraFullPanelView>("EraFullPanelView");
}

}  // namespace game

/*
 * Registers the reward windows' views and the controls used in them with the component registry,
 * each under a fixed name.
 */
#include "game/ads/RewardWindowsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/BonusEvolutionWindow.h"
#include "game/ads/ChestPreviewWindow.h"
#include "game/ads/FlyingChestSlotControl.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/InterstitionRewardWindow.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/gui/RegisterWindow.h"

namespace game {

void RegisterRewardWindowsComponents(engine::ComponentRegistry& registry) {
    // The controls go straight into the registry, the windows through RegisterWindow. The strings
    // are lookup names, so renaming a class must not change them unless the templates change too.
    registry.Register<PossibleRewardControl>("PossibleRewardControl");
    registry.Register<FlyingChestSlotControl>("FlyingChestSlotControl");
    RegisterWindow<ChestPreviewWindow>(registry, "ChestPreviewWindow");
    RegisterWindow<FlyingChestWindow>(registry, "FlyingChestWindow");
    RegisterWindow<InterstitionRewardWindow>(registry, "InterstitionRewardWindow");
    RegisterWindow<BonusEvolutionWindow>(registry, "BonusEvolutionWindow");
}

}  // namespace game

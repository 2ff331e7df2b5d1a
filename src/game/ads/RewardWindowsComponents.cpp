/*
 * Ties each reward view and control class to the string name it is registered under. The names are
 * plain strings, so renaming a class leaves its registered name as it was, and a changed string
 * must be changed in the templates too. A new component of these windows needs its own line here.
 */
#include "game/ads/RewardWindowsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/BonusEvolutionWindow.h"
#include "game/ads/ChestPreviewWindow.h"
#include "game/ads/FlyingChestSlotControl.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/InterstitionRewardWindow.h"
#include "game/ads/PossibleRewardControl.h"

namespace game {

void RegisterRewardWindowsComponents(engine::ComponentRegistry& registry) {
    registry.Register<PossibleRewardControl>("PossibleRewardControl");
    registry.Register<FlyingChestSlotControl>("FlyingChestSlotControl");
    registry.Register<ChestPreviewWindow>("ChestPreviewWindow");
    registry.Register<FlyingChestWindow>("FlyingChestWindow");
    registry.Register<InterstitionRewardWindow>("InterstitionRewardWindow");
    registry.Register<BonusEvolutionWindow>("BonusEvolutionWindow");
}

}  // namespace game

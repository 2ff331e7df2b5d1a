/*
 * Pairs the level's component classes with the string keys by which templates name them.
 */
#include "game/level/LevelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/level/BackgroundAdaptationScaler.h"
#include "game/level/BoxView.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/EraViewInput.h"
#include "game/level/FlyingChestView.h"
#include "game/level/InputController.h"
#include "game/level/LevelSceneController.h"
#include "game/level/MergeHintView.h"
#include "game/level/ParticlesVfx.h"
#include "game/level/UnitAnimationController.h"
#include "game/level/UnitView.h"
#include "game/level/UnitViewInput.h"

namespace game {

// Touches nothing but the registry it is given, so it has to run before a template that names one
// of these components is instantiated.
void RegisterLevelComponents(engine::ComponentRegistry& registry) {
    // The key is a plain string, separate from the class name: renaming the class leaves it as it
    // is, while changing the key breaks templates that use it.
    registry.Register<InputController>("InputController");
    registry.Register<LevelSceneController>("LevelSceneController");
    registry.Register<EraView>("EraView");
    registry.Register<EraViewInput>("EraViewInput");
    registry.Register<BackgroundAdaptationScaler>("BackgroundAdaptationScaler");
    registry.Register<UnitView>("UnitView");
    registry.Register<UnitViewInput>("UnitViewInput");
    registry.Register<UnitAnimationController>("UnitAnimationController");
    registry.Register<EggView>("EggView");
    registry.Register<MergeHintView>("MergeHintView");
    registry.Register<BoxView>("BoxView");
    registry.Register<FlyingChestView>("FlyingChestView");
    registry.Register<ParticlesVfx>("ParticlesVfx");
}

}  // namespace game

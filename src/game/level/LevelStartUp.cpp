/*
 * Looks up the components the level cannot run without, throws when one is absent, and passes them
 * on through the shared LevelHandles.
 */
#include "game/level/LevelStartUp.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/app/StartUpBasics.h"
#include "game/foundation/Random.h"
#include "game/level/InputController.h"
#include "game/level/LevelHandles.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitAIFactory.h"

namespace game {

void FindInputController(StartUpBasics& basics, LevelHandles& level) {
    level.inputController = basics.scene.FindComponent<InputController>();
    if (level.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

void PrepareLevelScene(StartUpBasics& basics, LevelHandles& level) {
    LevelSceneController* levelScene = basics.scene.FindComponent<LevelSceneController>();
    // Thrown before any handle is written, so a failure here leaves level as it was.
    if (levelScene == nullptr) throw std::logic_error("The scene has no LevelSceneController");
    level.levelScene = levelScene;
    // The factory keeps a reference to the random source, which must outlive it; both handles
    // point at this one factory.
    level.unitAIs = &basics.owned.Make<UnitAIFactory>(basics.SharedRandom());
    level.unitAIFactory = level.unitAIs;
}

}  // namespace game

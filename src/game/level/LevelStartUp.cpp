#include "game/level/LevelStartUp.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/app/StartUpContext.h"
#include "game/foundation/Random.h"
#include "game/level/InputController.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitAIFactory.h"

namespace game {

void FindInputController(StartUpContext& context) {
    context.level.inputController = context.scene.FindComponent<InputController>();
    if (context.level.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

void PrepareLevelScene(StartUpContext& context) {
    LevelSceneController* levelScene = context.scene.FindComponent<LevelSceneController>();
    if (levelScene == nullptr) throw std::logic_error("The scene has no LevelSceneController");
    context.level.levelScene = levelScene;
    context.level.unitAIs = &context.owned.Make<UnitAIFactory>(context.SharedRandom());
    context.level.unitAIFactory = context.level.unitAIs;
}

}  // namespace game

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
    context.inputController = context.scene.FindComponent<InputController>();
    if (context.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

void PrepareLevelScene(StartUpContext& context) {
    LevelSceneController* levelScene = context.scene.FindComponent<LevelSceneController>();
    if (levelScene == nullptr) throw std::logic_error("The scene has no LevelSceneController");
    context.levelScene = levelScene;
    context.unitAIs = &context.owned.Make<UnitAIFactory>(context.SharedRandom());
    context.unitAIFactory = context.unitAIs;
}

}  // namespace game

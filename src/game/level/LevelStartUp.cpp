#include "game/level/LevelStartUp.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/app/StartUpContext.h"
#include "game/level/InputController.h"

namespace game {

void FindInputController(StartUpContext& context) {
    context.inputController = context.scene.FindComponent<InputController>();
    if (context.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

}  // namespace game

#include "game/level/LevelStartUp.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/app/StartUpContext.h"
#include "game/core/IApplicationQuiter.h"
#include "game/level/InputController.h"

namespace game {

void FindInputController(StartUpContext& context) {
    context.inputController = context.scene.FindComponent<InputController>();
    if (context.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

void QuitOnBackKey(StartUpContext& context) {
    IApplicationQuiter& quiter = context.applicationQuiter;
    context.exitQuestionEntry = context.inputController->CancelStack().Push([&quiter] {
        spdlog::info("Back key with nothing open: quitting");
        quiter.ApplicationQuit();
    });
}

}  // namespace game

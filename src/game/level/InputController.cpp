#include "game/level/InputController.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace game {

void InputController::Awake() { camera = GetScene().MainCamera(); }

void InputController::Update() {
    if (!GetApp().GetInput().BackKeyPressed() || cancelCallbackStack.Count() == 0) return;
    // A copy: the callback may pop itself while it runs.
    const CallbackStack::Callback top = cancelCallbackStack.Peek();
    if (top) top();
}

}  // namespace game

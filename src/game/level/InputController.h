#pragma once

#include "engine/scene/Component.h"
#include "game/level/CallbackStack.h"

namespace engine {
class Camera;
}

namespace game {

// Gives the device's back key to whatever registered for it last: every frame the back key
// was pressed, the top entry of the cancel stack is invoked (not removed: the window it closes
// removes it). Everything that wants the back key pushes an entry when it opens and resets the
// entry's handle when it closes; nothing else reads the back key.
class InputController final : public engine::Component {
public:
    CallbackStack& CancelStack() { return cancelCallbackStack; }
    const CallbackStack& CancelStack() const { return cancelCallbackStack; }
    // The scene's main camera, taken when the component was created.
    engine::Camera* Camera() const { return camera; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Camera* camera = nullptr;
    CallbackStack cancelCallbackStack;
};

}  // namespace game

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

// Scales its node every frame so that the sprite renderer on it covers the main camera's view,
// keeping the sprite's aspect (backgrounds on any screen shape), and centres it on the camera.
class CameraViewFiller final : public Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();

    SpriteRenderer* target = nullptr;
};

}  // namespace engine

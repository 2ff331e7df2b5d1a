#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

// The tutorial's hand on a window's control: it bobs towards the control and back while shown.
class TutorialPointerBob final : public engine::Component {
public:
    // "hand" (the moving rectangle), "offset" (the far end of the bob), "legTime" (seconds one
    // way).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::RectTransform* hand = nullptr;
    engine::Vector2 offset{10, -22};
    float legTime = 0.45f;
    float elapsed = 0;
};

}  // namespace game

#pragma once

#include "engine/scene/Component.h"

namespace game {

// Fits an era's background to the screen's shape: a screen wider than 9:16 enlarges the
// background by aspect / (9 / 16) so it still covers the screen; narrower screens keep it as
// authored (the camera shows the full height). Follows window resizes by itself.
class BackgroundAdaptationScaler final : public engine::Component {
public:
    static constexpr float TargetAspect = 0.5625f;

    // Aspect is the screen's width divided by its height.
    void AspectUpdated(float aspect);
    static float ScaleFor(float aspect) {
        return aspect > TargetAspect ? aspect / TargetAspect : 1.0f;
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float lastAspect = 0;
};

}  // namespace game

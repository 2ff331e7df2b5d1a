/*
 * Compares the screen's aspect with the last one applied and rescales the node when it differs, so
 * an unchanged screen costs one comparison per LateUpdate.
 */
#include "game/level/BackgroundAdaptationScaler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

void BackgroundAdaptationScaler::AspectUpdated(float aspect) {
    lastAspect = aspect;
    const float scale = ScaleFor(aspect);
    GetNode().SetLocalScale({scale, scale});
}

// Runs the check at once, so the scale doesn't wait for the first LateUpdate.
void BackgroundAdaptationScaler::Awake() { LateUpdate(); }

void BackgroundAdaptationScaler::LateUpdate() {
    const engine::Vector2 screen = GetScene().ScreenSize();
    // A height of 0 would break the division; the previous scale then stays.
    if (screen.y <= 0) return;
    const float aspect = screen.x / screen.y;
    // lastAspect starts at 0, so the first real screen size gets applied. An aspect of 0.75, for
    // example, gives a scale of 1.333.
    if (aspect != lastAspect) AspectUpdated(aspect);
}

}  // namespace game

/*
 * Drives the hop with a linear tween from 0 to 1 whose steps go to Apply, which works out the
 * whole pose from the progress alone. Stop kills the tween and applies 1, the rest pose, so an
 * interrupted hop leaves nothing bent.
 */
#include "game/level/UnitAnimationController.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string_view>

#include "engine/anim/TweenSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace game {

void UnitAnimationController::Play(const char* state) {
    if (std::string_view(state) != "Action") {
        spdlog::error("UnitAnimationController has no state {}", state);
        return;
    }
    Stop();
    action = GetScene()
                 .Tweens()
                 .Value(this, 0, 1, ActionDuration, [this](float t) { Apply(t); })
                 .SetEase(engine::Ease::Linear);
}

void UnitAnimationController::Stop() {
    action.Kill();
    Apply(1);
}

void UnitAnimationController::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("body", body);
    binder.Reference("shadow", shadow);
    binder.Value("hopHeight", hopHeight);
}

// 0..0.2 squash down, 0.2..0.75 hop (stretched on the way up), 0.75..1 landing wobble.
void UnitAnimationController::Apply(float t) {
    float squash = 0;  // positive: wider and lower
    float lift = 0;
    if (t < 0.2f) {
        // A quarter sine that reaches 0.22 at t = 0.2, the value the hop phase starts from.
        squash = 0.22f * std::sin(t / 0.2f * 1.5708f);
    } else if (t < 0.75f) {
        const float hop = (t - 0.2f) / 0.55f;
        lift = std::sin(hop * 3.14159f);
        // The first term fades the squash to 0 by hop = 0.25; at the top, hop = 0.5, squash is
        // -0.12, so the body is 0.88 wide and 1.12 high.
        squash = 0.22f * (1 - hop * 4) * (hop < 0.25f ? 1.0f : 0.0f) - 0.12f * lift;
    } else {
        const float land = (t - 0.75f) / 0.25f;
        // The factor 1 - land makes the wobble end at exactly 0.
        squash = 0.16f * std::sin(land * 3.14159f) * (1 - land);
    }
    body->SetLocalScale({1 + squash, 1 - squash});
    body->SetLocalPosition({0, lift * hopHeight - squash * 0.3f, body->LocalPosition().z});
    const float shadowScale = 1 - 0.35f * lift;
    shadow->SetLocalScale({shadowScale, shadowScale});
}

}  // namespace game

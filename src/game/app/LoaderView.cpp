/*
 * Draws the start-up's progress as a bar that trails behind a target. Callers only raise the
 * target; the frame step moves the shown value after it and redraws the bar and the percentage
 * until the two meet.
 */
#include "game/app/LoaderView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/core/IVersionProvider.h"

namespace game {

namespace {
// Slowest pace of the bar, in progress per second, so that it always arrives.
constexpr float MinimumPace = 0.25f;
}  // namespace

void LoaderView::Show(const IVersionProvider& versionProvider) {
    versionText->SetText(versionProvider.Version());
    GetNode().SetActive(true);
    ShowProgress();
}

void LoaderView::SetProgress(float progress) {
    // A lower value is ignored and the range is held to 0 to 1: after 0.6, a call with 0.3 leaves
    // 0.6, and 1.5 counts as 1.
    targetProgress = std::max(targetProgress, std::clamp(progress, 0.0f, 1.0f));
}

void LoaderView::Close() { GetNode().Destroy(); }

void LoaderView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("fill", fill);
    binder.OptionalReference("percentText", percentText);
    binder.Reference("versionText", versionText);
    binder.OptionalReference("egg", egg);
    binder.Value("fillWidth", fillWidth);
    binder.Value("speed", speed);
}

void LoaderView::Start() {
    ShowProgress();
    if (egg == nullptr) return;
    // The egg rocks as if about to hatch.
    egg->SetLocalRotation(-6);
    GetScene()
        .Tweens()
        .Rotate(*egg, 6, 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::Tween::LoopType::PingPong);
    GetScene()
        .Tweens()
        .Scale(*egg, {1.04f, 0.96f}, 0.9f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::Tween::LoopType::PingPong);
}

void LoaderView::Update() {
    if (shownProgress >= targetProgress) return;
    const float delta = GetScene().GetTime().DeltaTime();
    // The exponential makes the pace independent of the frame rate. From 0.6 towards 1 with speed
    // 4 and a 0.1 s frame, it covers 33% of the remaining 0.4, about 0.13.
    const float eased = (targetProgress - shownProgress) * (1.0f - std::exp(-speed * delta));
    // Easing alone would never quite arrive. At 0.99 it gives 0.003, so the minimum pace of 0.025
    // takes over and the cap stops the bar at 1.
    shownProgress = std::min(targetProgress, shownProgress + std::max(eased, MinimumPace * delta));
    ShowProgress();
}

void LoaderView::ShowProgress() {
    // The rounded ends need the bar's height as its shortest length.
    const float minimum = fill->GetSprite() != nullptr ? fill->Size().y : 0.0f;
    fill->SetSize({std::max(minimum, fillWidth * shownProgress), fill->Size().y});
    // At 0 the bar would still show its shortest length, so it is hidden.
    fill->SetAlpha(shownProgress > 0 ? 1.0f : 0.0f);
    if (percentText != nullptr) {
        percentText->SetText(std::to_string(static_cast<int>(std::lround(shownProgress * 100))) +
                             "%");
    }
}

}  // namespace game

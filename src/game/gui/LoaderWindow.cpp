#include "game/gui/LoaderWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void LoaderWindow::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("progressBar", progressBar);
    binder.Reference("versionText", versionText);
    binder.Value("smoothness", smoothness);
    binder.OptionalReference("percentText", percentText);
    binder.OptionalReference("egg", egg);
}

void LoaderWindow::SetVersion(const std::string& version) { versionText->SetText(version); }

float LoaderWindow::ShownProgress() const { return progressBar->Value(); }

void LoaderWindow::Start() {
    ShowPercent();
    if (egg == nullptr) return;
    // The egg rocks as if about to hatch.
    egg->SetLocalRotation(-6);
    GetScene()
        .Tweens()
        .Rotate(*egg, 6, 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::Tween::LoopType::PingPong);
}

void LoaderWindow::Update() {
    // Covers the share smoothness x frame time of the remaining way: never a jump, unless that
    // share reaches the whole way.
    const float share = std::clamp(smoothness * GetScene().GetTime().DeltaTime(), 0.0f, 1.0f);
    const float value = progressBar->Value();
    progressBar->SetValueWithoutNotify(value + (targetProgress - value) * share);
    ShowPercent();
}

void LoaderWindow::ShowPercent() {
    if (percentText == nullptr) return;
    percentText->SetText(std::to_string(static_cast<int>(std::lround(ShownProgress() * 100))) +
                         "%");
}

}  // namespace game

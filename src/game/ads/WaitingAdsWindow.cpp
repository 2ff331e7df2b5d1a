/*
 * Drives the waiting view: a bar that creeps toward its target every update and a close group
 * revealed by a delayed routine. Enabling the view hides the group, and disabling it stops the
 * routines.
 */
#include "game/ads/WaitingAdsWindow.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
engine::Routine ShowAfter(engine::Node* group, float delay) {
    co_await engine::WaitSeconds{delay};
    group->SetActive(true);
}
}  // namespace

void WaitingAdsWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("slider", slider);
    binder.Reference("closeGroup", closeGroup);
    binder.Value("filledSpeed", filledSpeed);
}

void WaitingAdsWindow::OnEnable() {
    DialogWindowBase::OnEnable();
    closeGroup->SetActive(false);
}

void WaitingAdsWindow::OnDisable() {
    // A pending delay is stopped with the view, so it cannot reveal the close group after the
    // window has been disabled.
    StopAllRoutines();
    DialogWindowBase::OnDisable();
}

void WaitingAdsWindow::ShowCloseButtonAfter(float delay) {
    // The earlier countdown is stopped before a new one starts; otherwise its shorter remainder
    // could show the group before the new delay is over.
    StopRoutine(closeButtonRoutine);
    closeGroup->SetActive(false);
    closeButtonRoutine = StartRoutine(ShowAfter(closeGroup, delay));
}

bool WaitingAdsWindow::CloseGroupShown() const { return closeGroup->ActiveSelf(); }

float WaitingAdsWindow::SliderValue() const { return slider->Value(); }

void WaitingAdsWindow::Update() {
    DialogWindowBase::Update();
    // Each update covers a share of the remaining distance, so the bar slows as it nears the
    // target. With speed 1 and updates of 0.1 seconds it goes from 0 to 0.07, then to 0.133. The
    // share is clamped to 1, so a long frame lands on 0.7 and does not overshoot.
    const float step = filledSpeed * GetScene().GetTime().DeltaTime();
    slider->SetValueWithoutNotify(
        engine::Mathf::Lerp(slider->Value(), SliderTarget, engine::Mathf::Clamp01(step)));
}

}  // namespace game

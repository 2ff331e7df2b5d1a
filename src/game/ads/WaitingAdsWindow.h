#pragma once

#include "engine/routines/RoutineHandle.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class Slider;
}  // namespace engine

namespace game {

// The window that covers the screen while an advertisement is fetched and played: a bar that
// fills toward 70 % and, after a delay, a close button for a video that never comes.
class WaitingAdsWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "WaitingAdsWindow", .onTop = true, .dialog = true};
    static constexpr float SliderTarget = 0.7f;

    // Shows the close group after `delay` seconds.
    void ShowCloseButtonAfter(float delay);
    bool CloseGroupShown() const;
    float SliderValue() const;

    // "slider", "closeGroup", "filledSpeed" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Slider* slider = nullptr;
    engine::Node* closeGroup = nullptr;
    float filledSpeed = 1;
    engine::RoutineHandle closeButtonRoutine;
};

}  // namespace game

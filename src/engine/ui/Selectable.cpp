/*
 * Keeps two pointer flags, derives one visual state from them and the interactable checks, and
 * shows that state as a tint and a scale. Event handlers and setters change the inputs and call
 * ApplyState, which sets up a colour fade; Update then advances the fade and eases the scale. The
 * state itself is not stored but worked out anew at each use.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBinding.h"

namespace engine {

namespace {

// Eases towards a target without overshoot, the same speed at any frame rate.
float Approach(float current, float target, float rate, float deltaTime) {
    const float step = rate * deltaTime;
    if (current < target) return std::min(target, current + step);
    return std::max(target, current - step);
}

}  // namespace

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Forgets the press, so that becoming interactable again does not bring back the pressed look.
    if (!interactable) pointerDown = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at this node and goes up to the root; a single enabled group that is not
    // interactable is enough to block it.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    ApplyState(true);
}

void Selectable::SetStateColors(const Colors& value) {
    colors = value;
    ApplyState(true);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // The order decides: disabled wins over pressed, and pressed over highlighted. A press dragged
    // off the node looks normal, and looks pressed again if the pointer returns before the
    // release.
    if (pointerDown && pointerInside) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
    // The scale at this moment is the reference that pressing multiplies and disabling restores,
    // so a later change of the node's scale from elsewhere is overwritten by either.
    restScale = GetNode().LocalScale();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    // Both flags are dropped, so enabling again starts from a clean state whatever pointer events
    // were missed in between.
    pointerDown = false;
    pointerInside = false;
    scaleNow = 1;
    GetNode().SetLocalScale(restScale);
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(Color::White());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    // A press counts as inside even if no enter event came before it; without this it would not
    // show as pressed.
    pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside = false;
    ApplyState(false);
}

// ScrollRect calls this when a drag begins. The pointer still counts as inside, so the look goes
// back to highlighted and not to normal.
void Selectable::CancelPress() {
    pointerDown = false;
    ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    Color target = colors.normal;
    switch (CurrentState()) {
        case State::Normal:
            target = colors.normal;
            break;
        case State::Highlighted:
            target = colors.highlighted;
            break;
        case State::Pressed:
            target = colors.pressed;
            break;
        case State::Disabled:
            target = colors.disabled;
            break;
    }
    Graphic* graphic = targetGraphic.Get();
    // The fade starts from the tint shown now, so a state change in the middle of a fade continues
    // without a jump.
    tintFrom = graphic ? graphic->Tint() : target;
    tintTo = target;
    fadeElapsed = 0;
    if ((instant || colors.fadeDuration <= 0) && graphic) {
        // With the tint already at its target, Update finds nothing left to fade.
        graphic->SetTint(target);
        tintFrom = target;
    }
}

void Selectable::BindProperties(PropertyBinder& binder) {
    binder.Value("interactable", interactable);
    Graphic* target = nullptr;
    binder.OptionalReference("targetGraphic", target);
    if (target) targetGraphic = target;
    std::string style;
    binder.Value("style", style);
    // The style is applied before the single colours and the scale are bound, so that values given
    // for those override the style's.
    if (!style.empty()) {
        try {
            if (const std::optional<UiTheme> theme = UiBinding::Theme(binder)) {
                const UiTheme::ButtonStyle look = theme->Button(style);
                colors = look.colors;
                pressedScale = look.pressedScale;
                Graphic* graphic =
                    targetGraphic ? targetGraphic.Get() : GetNode().GetComponent<Graphic>();
                if (auto* image = dynamic_cast<Image*>(graphic)) {
                    image->SetType(Image::Type::Panel);
                    image->SetColor(look.panel.color);
                    image->SetLook(look.panel.look);
                }
            }
        } catch (const std::invalid_argument& error) {
            // An invalid_argument thrown while the style is applied becomes a problem reported
            // under "style" and does not end the binding.
            binder.Problem(binder.Describe("style") + ": " + error.what());
        }
    }
    UiBinding::BindColor(binder, "normalColor", colors.normal);
    UiBinding::BindColor(binder, "highlightedColor", colors.highlighted);
    UiBinding::BindColor(binder, "pressedColor", colors.pressed);
    UiBinding::BindColor(binder, "disabledColor", colors.disabled);
    binder.Value("fadeDuration", colors.fadeDuration);
    binder.Value("pressedScale", pressedScale);
}

void Selectable::Update() {
    // Unscaled time lets buttons react while the game is paused.
    const float deltaTime = GetScene().GetTime().UnscaledDeltaTime();
    if (Graphic* graphic = targetGraphic.Get(); graphic && !(graphic->Tint() == tintTo)) {
        fadeElapsed += deltaTime;
        const float t =
            colors.fadeDuration > 0 ? std::min(1.0f, fadeElapsed / colors.fadeDuration) : 1.0f;
        graphic->SetTint(Color::Lerp(tintFrom, tintTo, t));
    }
    const float scaleTarget = CurrentState() == State::Pressed ? pressedScale : 1.0f;
    if (scaleNow != scaleTarget) {
        // A tenth of a second from rest to fully pressed.
        scaleNow = Approach(scaleNow, scaleTarget, std::abs(1 - pressedScale) * 10, deltaTime);
        // Multiplied from the rest scale and not from the current one, so repeated presses do not
        // add up.
        GetNode().SetLocalScale(restScale * scaleNow);
    }
}

}  // namespace engine

#include "game/roulette/RepeatButton.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void RepeatButton::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("button", button);
}

void RepeatButton::Awake() {
    clicked = button->Clicked.Subscribe([this] { OnClicked(); });
}

void RepeatButton::Update() {
    const bool pressedNow = button->IsPressed() && button->IsInteractable();
    // Compared with the last frame's state before that is overwritten.
    const bool began = pressedNow && !held;
    held = pressedNow;
    if (began) PressBegan.Raise();
    if (held) Pressed.Raise();
}

// The click ends a touch: one that the last frame saw held has been pressed already; one that
// came and went within a frame counts as one press.
void RepeatButton::OnClicked() {
    if (held) return;
    PressBegan.Raise();
    Pressed.Raise();
}

}  // namespace game

/*
 * Polls a button every frame and turns its pressed state into a begin event and a repeating one.
 */
#include "game/roulette/RepeatButton.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void RepeatButton::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("button", button);
}

void RepeatButton::Update() {
    const bool pressedNow = button->IsPressed() && button->IsInteractable();
    // Compared with the last frame's state before that is overwritten.
    const bool began = pressedNow && !held;
    held = pressedNow;
    if (began) PressBegan.Raise();
    if (held) Pressed.Raise();
}

}  // namespace game

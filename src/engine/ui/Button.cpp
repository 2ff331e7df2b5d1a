/*
 * Sends pointer clicks through Press, which ignores them unless the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Clicked.Raise();
}

void Button::BindProperties(PropertyBinder& binder) { Selectable::BindProperties(binder); }

}  // namespace engine

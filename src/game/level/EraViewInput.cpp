/*
 * Turns pointer events into swipes with a single flag, callEvent: a press sets it, and a raised
 * swipe or switching the collider off clears it.
 */
#include "game/level/EraViewInput.h"

#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace game {

void EraViewInput::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("collider", collider);
    binder.Value("horizontalThreshold", horizontalThreshold);
    binder.Value("verticalThreshold", verticalThreshold);
}

void EraViewInput::SetColliderActive(bool active) {
    collider->SetEnabled(active);
    if (!active) callEvent = false;
}

bool EraViewInput::ColliderActive() const { return collider->Enabled(); }

void EraViewInput::OnPointerDown(const engine::PointerEventData& /*data*/) { callEvent = true; }

void EraViewInput::OnDrag(const engine::PointerEventData& data) {
    if (!callEvent) return;
    const engine::Vector2 screen = GetScene().ScreenSize();
    const float vertical = std::abs(data.position.y - data.pressPosition.y) / screen.y;
    // Leaves the flag set, so a drag that returns to the band can still count.
    if (vertical >= verticalThreshold) return;
    // Positive means leftward: pressed at 800 and now at 600 on a 1000-wide screen gives 200, or
    // 0.2, which passes the default 0.15 and raises 1.
    const float horizontal = data.pressPosition.x - data.position.x;
    if (std::abs(horizontal) / screen.x < horizontalThreshold) return;
    callEvent = false;
    Swiped.Raise(horizontal > 0 ? 1.0f : -1.0f);
}

}  // namespace game

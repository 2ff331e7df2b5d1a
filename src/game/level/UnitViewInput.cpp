#include "game/level/UnitViewInput.h"

#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/level/IPositionable.h"

namespace game {

void UnitViewInput::Awake() {
    if (const engine::RigidBody* body = GetNode().GetComponent<engine::RigidBody>())
        colliders = body->Colliders();
}

void UnitViewInput::SetInteractables(bool interactable) {
    interactables = interactable;
    for (engine::Collider* collider : colliders) collider->SetEnabled(interactable);
    if (!interactable) dragged = false;
}

void UnitViewInput::OnPointerDown(const engine::PointerEventData& data) {
    // The grip is taken where the finger went down: the drag only starts once the finger has
    // moved past the threshold, and a fast flick is far from the press by its first move.
    if (positionable != nullptr) dragOffset = positionable->Position() - data.worldPosition.XY();
    if (!interactables) return;
    PointerDown.Raise(*this);
}

void UnitViewInput::OnPointerUp(const engine::PointerEventData& /*data*/) {
    if (!interactables) return;
    dragged = false;
    PointerUp.Raise(*this);
}

void UnitViewInput::OnBeginDrag(const engine::PointerEventData& data) {
    if (!interactables || positionable == nullptr) return;
    dragged = true;
    OnDrag(data);
}

void UnitViewInput::OnDrag(const engine::PointerEventData& data) {
    if (!dragged || positionable == nullptr) return;
    const engine::Vector2 screen = GetScene().ScreenSize();
    const bool insideScreen = data.position.x > 0 && data.position.x < screen.x &&
                              data.position.y > 0 && data.position.y < screen.y;
    if (!insideScreen) return;
    positionable->SetPosition(data.worldPosition.XY() + dragOffset);
}

}  // namespace game

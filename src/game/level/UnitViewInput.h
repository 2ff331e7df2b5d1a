#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class IPositionable;

// The touch side of a creature: pointer down and up, and the drag that carries the creature
// under the finger (kept at the offset where the finger went down). The creature stays where it is
// while the pointer is outside the screen. Dragging is not held inside the wandering area.
class UnitViewInput final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler {
public:
    engine::Event<UnitViewInput&> PointerDown;
    engine::Event<UnitViewInput&> PointerUp;

    void SetPositionable(IPositionable& target) { positionable = &target; }
    // Turns every collider of the creature on or off; an untouchable creature ignores the pointer.
    void SetInteractables(bool interactable);
    bool Interactables() const { return interactables; }
    bool IsDragged() const { return dragged; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    IPositionable* positionable = nullptr;
    std::vector<engine::Collider*> colliders;
    engine::Vector2 dragOffset;
    bool interactables = true;
    bool dragged = false;
};

}  // namespace game

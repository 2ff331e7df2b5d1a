#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

// Detects a sideways swipe on the empty field behind the creatures. A press arms it; while the
// drag stays within the vertical threshold (a fraction of the screen height), moving past the
// horizontal threshold (a fraction of the width) raises Swiped once for that press: 1 for a
// leftward swipe (next era), -1 for a rightward one.
class EraViewInput final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler {
public:
    engine::Event<float> Swiped;

    void SetColliderActive(bool active);
    bool ColliderActive() const;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Collider* collider = nullptr;
    float horizontalThreshold = 0.15f;
    float verticalThreshold = 0.1f;
    bool callEvent = false;
};

}  // namespace game

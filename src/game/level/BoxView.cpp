/*
 * Drives a box: a looping hop on its bound body node, placement through its rigid body, draw order
 * and touches. Awake caches the rigid body and sorting group, which the other methods use without
 * a null check. SetPosition also remembers the place relative to the screen, and
 * KeepScreenPosition turns that remembered place back into a world position.
 */
#include "game/level/BoxView.h"

#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/level/ICoordinateConverter.h"

namespace game {

void BoxView::BindProperties(engine::PropertyBinder& binder) { binder.Reference("body", body); }

void BoxView::Awake() {
    rigidBody = GetNode().GetComponent<engine::RigidBody>();
    sortingGroup = GetNode().GetComponent<engine::SortingGroup>();
}

void BoxView::OnEnable() {
    engine::Node* box = body;
    bounce = GetScene()
                 .Tweens()
                 .Value(this, 0, 1, 1.4f,
                        [box](float t) {
                            // The hop is half a sine wave over the first 0.3 of the 1.4 second
                            // loop, about 0.42 seconds, and the box rests for the remainder. At t
                            // = 0.15 hop is 1: the body is lifted by 0.12 and scaled to 0.95 by
                            // 1.05.
                            const float hop = t < 0.3f ? std::sin(t / 0.3f * 3.14159f) : 0.0f;
                            box->SetLocalPosition({0, 0.12f * hop, 0});
                            box->SetLocalScale({1 - 0.05f * hop, 1 + 0.05f * hop});
                        })
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1);
}

// The tween loops without end, so it has to be killed here; OnEnable starts a new one.
void BoxView::OnDisable() { bounce.Kill(); }

engine::Vector2 BoxView::Position() const { return rigidBody->Position(); }

void BoxView::SetPosition(engine::Vector2 position) {
    rigidBody->MovePosition(position);
    // Until Initialize has supplied a converter, the position is set but not remembered.
    if (coordinateConverter != nullptr)
        lastRelativePosition = coordinateConverter->GetScreenRelativePosition(position);
}

void BoxView::SetOrderIndex(int index) {
    const engine::Vector3 position = GetNode().LocalPosition();
    // A higher index also gets a lower z, so index 3 stands at -0.03; x and y are kept.
    GetNode().SetLocalPosition({position.x, position.y, static_cast<float>(index) * -0.01f});
    sortingGroup->SetSortingOrder(index);
}

// Computed from where the body is now, not from the remembered place; without a converter it is a
// default value.
RelativeScreenPosition BoxView::RelativePosition() const {
    return coordinateConverter != nullptr
               ? coordinateConverter->GetScreenRelativePosition(Position())
               : RelativeScreenPosition{};
}

void BoxView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (engine::Renderable* renderer : GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
}

void BoxView::KeepScreenPosition() {
    // Moves the body directly instead of calling SetPosition, so the remembered place isn't
    // rewritten and repeated screen changes add no rounding drift.
    if (coordinateConverter != nullptr)
        rigidBody->MovePosition(coordinateConverter->GetWorldPosition(lastRelativePosition));
}

void BoxView::OnPointerDown(const engine::PointerEventData& /*data*/) { Clicked.Raise(); }

}  // namespace game

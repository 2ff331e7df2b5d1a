/*
 * Two motions are layered here: the mover carries the chest along its path through the rigid body,
 * while an endless tween sways the child node body around it. Keeping them on separate nodes stops
 * the bob from disturbing the flight. Awake creates the mover, so it has to run before StartFly.
 */
#include "game/level/FlyingChestView.h"

#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace game {

FlyingChestView::FlyingChestView() = default;
FlyingChestView::~FlyingChestView() = default;

void FlyingChestView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("body", body);
    binder.Value("speed", speed);
}

void FlyingChestView::Awake() {
    rigidBody = GetNode().GetComponent<engine::RigidBody>();
    mover = std::make_unique<Mover>(*this, *this);
    engine::Node* gift = body;
    bob = GetScene()
              .Tweens()
              .Value(this, 0, 1, 1.6f,
                     [gift](float t) {
                         // 6.2832 is a full turn, so t = 0 and t = 1 give the same pose and the
                         // loop has no jump. At t = 0.25 the gift is 0.18 up with almost no tilt.
                         const float wave = std::sin(t * 6.2832f);
                         gift->SetLocalPosition({0, 0.18f * wave, 0});
                         gift->SetLocalRotation(8 * std::cos(t * 6.2832f));
                     })
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1);
}

engine::Vector2 FlyingChestView::Position() const { return rigidBody->Position(); }

void FlyingChestView::SetPosition(engine::Vector2 position) { rigidBody->MovePosition(position); }

void FlyingChestView::StartFly(engine::Vector2 target) {
    mover->GoToPoint(target, speed, [this] { MoveEnded.Raise(); });
}

void FlyingChestView::OnPointerDown(const engine::PointerEventData& /*data*/) { Clicked.Raise(); }

}  // namespace game

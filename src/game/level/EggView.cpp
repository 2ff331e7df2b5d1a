#include "game/level/EggView.h"

#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/level/ICoordinateConverter.h"

namespace game {

void EggView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("body", body);
    binder.Value("dropDownSpeed", dropDownSpeed);
}

void EggView::Awake() {
    rigidBody = GetNode().GetComponent<engine::RigidBody>();
    sortingGroup = GetNode().GetComponent<engine::SortingGroup>();
    // Collected once, so SetActiveColliders won't reach colliders added later. The rigid body must
    // exist, as there is no null check.
    colliders = rigidBody->Colliders();
}

void EggView::OnEnable() {
    // Brings touch back even if a fall cut short had left the colliders off.
    SetActiveColliders(true);
    // A landed egg shown again (its era came back on screen) wobbles as before.
    idleRoutine = StartRoutine(Idle());
}

void EggView::OnDisable() {
    bodyTween.Kill();
    // A killed tween can leave the body tilted or squashed, so both are reset for the next time
    // the egg is shown.
    body->SetLocalRotation(0);
    body->SetLocalScale({1, 1});
}

engine::Vector2 EggView::Position() const { return rigidBody->Position(); }

void EggView::SetPosition(engine::Vector2 position) {
    rigidBody->MovePosition(position);
    // Drop passes through here on each step, so the remembered place follows the egg down.
    if (coordinateConverter != nullptr)
        lastRelativePosition = coordinateConverter->GetScreenRelativePosition(position);
}

void EggView::SetOrderIndex(int index) {
    const engine::Vector3 position = GetNode().LocalPosition();
    // Index 5, for example, stands at z -0.05, in step with its sorting order.
    GetNode().SetLocalPosition({position.x, position.y, static_cast<float>(index) * -0.01f});
    sortingGroup->SetSortingOrder(index);
}

RelativeScreenPosition EggView::RelativePosition() const {
    return coordinateConverter != nullptr
               ? coordinateConverter->GetScreenRelativePosition(Position())
               : RelativeScreenPosition{};
}

void EggView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (engine::Renderable* renderer : GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
}

void EggView::SetActiveColliders(bool isActive) {
    // Recorded as well, since OnPointerDown checks the flag itself.
    collidersActive = isActive;
    for (engine::Collider* collider : colliders) collider->SetEnabled(isActive);
}

void EggView::DropDown(engine::Vector2 targetPosition) {
    // A new target replaces a fall under way, and idling stops so that its wobble doesn't start
    // during the fall.
    StopRoutine(dropRoutine);
    StopRoutine(idleRoutine);
    dropRoutine = StartRoutine(Drop(targetPosition));
}

void EggView::KeepScreenPosition() {
    // A falling egg is left to Drop, which is steering it to a fixed world point.
    if (coordinateConverter == nullptr || IsFalling()) return;
    // Unlike the box, this goes through SetPosition and so records the place afresh.
    SetPosition(coordinateConverter->GetWorldPosition(lastRelativePosition));
}

void EggView::OnPointerDown(const engine::PointerEventData& /*data*/) {
    if (!collidersActive || IsFalling()) return;
    Clicked.Raise();
}

engine::Routine EggView::Drop(engine::Vector2 target) {
    SetActiveColliders(false);
    bodyTween.Kill();
    body->SetLocalScale({0.92f, 1.08f});  // stretched while falling
    // Ends within 0.1 of the target. With dropDownSpeed at 0.22 the egg covers 13.2 world units
    // per second of game time: 0.22 in a frame of 1/60 second, 0.44 in one of 1/30.
    while (engine::Vector2::Distance(Position(), target) > 0.1f) {
        // The speed is given per frame at 60 frames a second; scaled by the frame's time, the
        // fall takes the same game time at any frame rate and time scale.
        const float step = dropDownSpeed * GetScene().GetTime().DeltaTime() * 60.0f;
        SetPosition(engine::Vector2::MoveTowards(Position(), target, step));
        co_await engine::NextFrame{};
    }
    // Closes the gap that the loop's tolerance leaves.
    SetPosition(target);
    SetActiveColliders(true);
    PlayLanding();
    idleRoutine = StartRoutine(Idle());
    // Raised last, so handlers find the egg at its target with its colliders on and the idle
    // routine started.
    Dropdowned.Raise();
}

void EggView::PlayLanding() {
    engine::Node* egg = body;
    bodyTween = GetScene()
                    .Tweens()
                    .Value(this, 0, 1, 0.45f,
                           [egg](float t) {
                               // 9.42 is about 3 pi, so the body squashes and stretches through
                               // one and a half waves while (1 - t) fades them out. Near t = 1/6
                               // squash is about 0.23, making the egg 1.23 wide and 0.77 high; at
                               // t = 1 the scale is back to 1, which also undoes the stretch from
                               // the fall.
                               const float squash = 0.28f * std::sin(t * 9.42f) * (1 - t);
                               egg->SetLocalScale({1 + squash, 1 - squash});
                           })
                    .SetEase(engine::Ease::Linear);
}

// Every few seconds the landed egg rocks from side to side, as if something inside wants out;
// after a few rocks it rests, so that a field left alone comes to stillness (and costs no
// drawing) until the egg is shown again.
engine::Routine EggView::Idle() {
    co_await engine::WaitSeconds{0.8f};
    engine::Node* egg = body;
    for (int rock = 0; rock < RocksBeforeRest; ++rock) {
        bodyTween = GetScene()
                        .Tweens()
                        .Value(this, 0, 1, 0.6f,
                               [egg](float t) {
                                   egg->SetLocalRotation(14 * std::sin(t * 18.85f) * (1 - t));
                               })
                        .SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds{
            1.6f + 0.9f * static_cast<float>(std::fmod(Position().x * 7.3f + 10, 1.0f))};
    }
}

}  // namespace game

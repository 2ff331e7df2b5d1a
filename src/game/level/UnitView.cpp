/*
 * Joins a creature's physics body, sprite, touch input and mover into one pooled view. Initialize
 * must supply the coordinate converter before a walk is requested, since walks are given in
 * screen-relative points and turned into world points here. The mover's steps come back through
 * SetPosition, which records the screen-relative point and tells the listeners. Walks end at
 * points clamped to the constraint area, while merge moves go exactly where they are told. Pooling
 * and disabling stop the movement and drop subscribers, so that a reused view starts with none
 * from its former use.
 */
#include "game/level/UnitView.h"

#include <algorithm>
#include <string>

#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "game/level/ICoordinateConverter.h"
#include "game/level/UnitAnimationController.h"
#include "game/level/UnitViewInput.h"

namespace game {

UnitView::UnitView() = default;
UnitView::~UnitView() = default;

void UnitView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("body", body);
    binder.Reference("collider", collider);
    binder.Reference("countText", countText);
    binder.Reference("uiGroup", uiGroup);
    binder.Reference("animationController", animationController);
    binder.Value("moveSpeed", moveSpeed);
    binder.Value("combineSpeed", combineSpeed);
}

// The bound references must be set by now, and the node must carry a rigid body, an input and a
// sorting group, because they are used without a check. The view is both the host of the mover's
// routine and the object it moves.
void UnitView::Awake() {
    rigidBody = GetNode().GetComponent<engine::RigidBody>();
    input = GetNode().GetComponent<UnitViewInput>();
    sortingGroup = GetNode().GetComponent<engine::SortingGroup>();
    mover = std::make_unique<Mover>(*this, *this);
    input->SetPositionable(*this);
    inputDown = input->PointerDown.Subscribe([this](UnitViewInput&) {
        // The walk stops before the event goes out, so listeners find the creature standing; the
        // walk's arrival callback is not called.
        mover->Stop();
        PointerDown.Raise();
    });
    inputUp = input->PointerUp.Subscribe([this](UnitViewInput&) { PointerUp.Raise(); });
    // A sprite already on the body goes through SetSprite too, as the bounds and the collider
    // outline are derived there.
    if (body->GetSprite() != nullptr) SetSprite(*body->GetSprite());
    SetCount(1);
}

engine::Vector2 UnitView::Position() const { return rigidBody->Position(); }

void UnitView::SetPosition(engine::Vector2 position) {
    rigidBody->MovePosition(position);
    // Before Initialize the body still moves, but no relative point is recorded and no event is
    // raised.
    if (coordinateConverter == nullptr) return;
    lastRelativePosition = coordinateConverter->GetScreenRelativePosition(position);
    PositionChanged.Raise(position, lastRelativePosition);
}

void UnitView::SetOrderIndex(int index) {
    engine::Node& node = GetNode();
    const engine::Vector3 position = node.LocalPosition();
    // The index goes into both depth and sorting order: index 3 gives z -0.03 and order 3, with x
    // and y untouched.
    node.SetLocalPosition({position.x, position.y, static_cast<float>(index) * -0.01f});
    sortingGroup->SetSortingOrder(index);
}

// Computed afresh from the current position, unlike lastRelativePosition, which keeps the point of
// the last SetPosition or Initialize.
RelativeScreenPosition UnitView::RelativePosition() const {
    return coordinateConverter != nullptr
               ? coordinateConverter->GetScreenRelativePosition(Position())
               : RelativeScreenPosition{};
}

engine::Vector2 UnitView::TopPosition() const {
    return Position() + engine::Vector2{0, topPositionOffset};
}

bool UnitView::IsActive() const { return GetNode().ActiveInHierarchy(); }

void UnitView::SetName(const std::string& name) { GetNode().SetName(name); }

void UnitView::SetCount(int newCount) {
    count = newCount;
    // A single creature shows no label; a stack of 3 reads "x3".
    const bool shown = newCount > 1;
    if (shown) {
        std::string label = "x";
        label += std::to_string(newCount);
        countText->SetText(std::move(label));
    }
    countText->SetEnabled(shown);
    uiGroup->SetActive(shown);
}

void UnitView::GoToPoint(RelativeScreenPosition target, std::function<void()> arrived) {
    const engine::Vector2 world = coordinateConverter->GetWorldPosition(target);
    // Arrival means reaching the clamped point, which may differ from the one asked for.
    mover->GoToPoint(ClampedTarget(world), moveSpeed, std::move(arrived));
}

void UnitView::WalkInside() {
    if (combining || mover == nullptr || (input != nullptr && input->IsDragged())) return;
    if (mover->IsMoving()) {
        // Retargeting keeps the walk's arrival callback, so whoever started the walk is still told
        // when it ends.
        mover->Retarget(ClampedTarget(mover->Target()));
        return;
    }
    const engine::Vector2 inside = ClampedTarget(Position());
    // The clamp returns the position unchanged when the creature is already inside, so this also
    // covers the ordinary case of nothing to do.
    if (engine::Vector2::Distance(inside, Position()) <= Mover::ArrivalDistance) return;
    // On a field not shown nobody sees it move: it is put inside at once.
    if (GetNode().ActiveInHierarchy())
        mover->GoToPoint(inside, moveSpeed, nullptr);
    else
        SetPosition(inside);
}

engine::Vector2 UnitView::ClampedTarget(engine::Vector2 target) const {
    const engine::Rect& area = constraintArea;
    // An area without size means no limit.
    if (area.width <= 0 || area.height <= 0) return target;
    engine::Vector2 clamped = target;
    // The edges of the sprite are tested, not its centre. With an area from 0 to 10 and bounds
    // from -0.5 to 0.5, a target x of 9.8 puts the right edge at 10.3 and is pulled back to 9.5.
    // Right and top are corrected last, so they win when the sprite is larger than the area.
    const float left = clamped.x + bounds.x;
    if (left < area.x) clamped.x += area.x - left;
    const float right = clamped.x + bounds.XMax();
    if (right > area.XMax()) clamped.x -= right - area.XMax();
    const float bottom = clamped.y + bounds.y;
    if (bottom < area.y) clamped.y += area.y - bottom;
    const float top = clamped.y + bounds.YMax();
    if (top > area.YMax()) clamped.y -= top - area.YMax();
    return clamped;
}

void UnitView::PlayActionAnimation() { animationController->Play("Action"); }

void UnitView::Initialize(const ICoordinateConverter& converter) {
    coordinateConverter = &converter;
    lastRelativePosition = converter.GetScreenRelativePosition(Position());
}

void UnitView::SetSprite(const engine::Sprite& sprite) {
    body->SetSprite(&sprite);
    // Bounds in the view's frame: the body's local bounds through the body's scale and offset.
    const engine::Rect local = body->LocalBounds();
    const engine::Node& bodyNode = body->GetNode();
    const engine::Vector2 scale = bodyNode.LocalScale();
    const engine::Vector3 offset = bodyNode.LocalPosition();
    // With a local bottom of -0.5, a height of 1, a scale of 2 and an offset of 0.1, the bounds
    // run from -0.9 to 1.1 and the top offset is 1.1. They are measured at this call; a later
    // change of the body's scale does not alter them.
    bounds = {offset.x + local.x * scale.x, offset.y + local.y * scale.y, local.width * scale.x,
              local.height * scale.y};
    topPositionOffset = bounds.YMax();
    // One outline per sprite: the sprite traces and keeps it, every view shares it.
    collider->SetPoints(sprite.PhysicsShape());
}

const engine::Sprite* UnitView::GetSprite() const { return body->GetSprite(); }

void UnitView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (engine::Renderable* renderer : GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
}

void UnitView::StartCombine(engine::Vector2 targetPosition) {
    combining = true;
    // Touch stays off after arrival as well; taking the view from the pool turns it on again.
    input->SetInteractables(false);
    mover->GoToPoint(targetPosition, combineSpeed, [this] {
        combining = false;
        // The event is moved out before it is raised, so a handler may disable the view, which
        // replaces CombineEnded, or subscribe anew without disturbing the event being raised.
        const engine::Event<> arrived = std::move(CombineEnded);
        CombineEnded = engine::Event<>();
        arrived.Raise();
    });
}

void UnitView::KeepScreenPosition() {
    if (coordinateConverter == nullptr) return;
    // Moves the body directly instead of through SetPosition, so the remembered relative point is
    // not recomputed and PositionChanged stays silent. Repeated screen changes therefore all start
    // from the same point.
    rigidBody->MovePosition(coordinateConverter->GetWorldPosition(lastRelativePosition));
}

// Undoes what a merge left behind in the view's former use: the blocked input, the merging flag
// and the count.
void UnitView::PostPopFromPoolCallback() {
    input->SetInteractables(true);
    combining = false;
    SetCount(1);
}

void UnitView::PrePushToPoolCallback() {
    mover->Stop();
    PointerDown = engine::Event<>();
    PointerUp = engine::Event<>();
    PositionChanged = engine::Event<engine::Vector2, RelativeScreenPosition>();
}

// A merge cut short by disabling never reports its end: the move stops without its callback and
// the waiting subscribers are dropped. The pointer and position events keep theirs until the view
// goes back to the pool.
void UnitView::OnDisable() {
    mover->Stop();
    combining = false;
    CombineEnded = engine::Event<>();
}

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/pool/IPoolCallbackHandler.h"
#include "engine/scene/Component.h"
#include "game/level/IOrderingComponent.h"
#include "game/level/IPositionable.h"
#include "game/level/Mover.h"
#include "game/world/IUnitView.h"

namespace engine {
class Material;
class Node;
class PolygonCollider;
class RigidBody;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace game {

class ICoordinateConverter;
class UnitAnimationController;
class UnitViewInput;

// One creature on the field: its emoji body over a soft shadow, its stack count, its touch and
// drag (through UnitViewInput), its walks and merge moves (through a Mover) and its "Action"
// hop. Holds no game state: the creature's controller listens to its events and the era view
// creates, pools and destroys it.
class UnitView final : public engine::Component,
                       public IUnitView,
                       public IOrderingComponent,
                       public IPositionable,
                       public engine::IPoolCallbackHandler {
public:
    // The merge move has arrived; raised once, then its subscribers are dropped.
    engine::Event<> CombineEnded;

    UnitView();
    ~UnitView() override;

    // IPositionable, IOrderingComponent: world position of the rigid body.
    engine::Vector2 Position() const override;
    void SetPosition(engine::Vector2 position) override;
    void SetOrderIndex(int index) override;

    // IUnitView
    RelativeScreenPosition RelativePosition() const override;
    engine::Vector2 TopPosition() const override;
    bool IsActive() const override;
    void SetName(const std::string& name) override;
    void SetCount(int count) override;
    void GoToPoint(RelativeScreenPosition target, std::function<void()> arrived) override;
    void PlayActionAnimation() override;

    void Initialize(const ICoordinateConverter& converter);
    void SetSprite(const engine::Sprite& sprite);
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void SetConstraintArea(engine::Rect area) { constraintArea = area; }
    // A creature outside its area walks back in (one already walking turns to the nearest place
    // inside); one in the player's hand or merging is left alone.
    void WalkInside();
    engine::Rect ConstraintArea() const { return constraintArea; }
    // Moves with the combine speed to the target, untouchable on the way; CombineEnded follows.
    void StartCombine(engine::Vector2 targetPosition);
    bool IsCombining() const { return combining; }
    // The world point a walk to `target` ends at: the sprite kept inside the constraint area.
    engine::Vector2 ClampedTarget(engine::Vector2 target) const;
    // Puts the creature back on its last screen-relative point (after the screen changed shape).
    void KeepScreenPosition();
    UnitViewInput& Input() const { return *input; }
    const engine::Sprite* GetSprite() const;
    int Count() const { return count; }
    float MoveSpeed() const { return moveSpeed; }

    void BindProperties(engine::PropertyBinder& binder) override;
    void PrePopFromPoolCallback() override {}
    void PostPopFromPoolCallback() override;
    void PrePushToPoolCallback() override;
    void PostPushToPoolCallback() override {}

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::SpriteRenderer* body = nullptr;
    engine::PolygonCollider* collider = nullptr;
    engine::TextRenderer* countText = nullptr;
    engine::Node* uiGroup = nullptr;
    UnitAnimationController* animationController = nullptr;
    engine::RigidBody* rigidBody = nullptr;
    UnitViewInput* input = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;
    const ICoordinateConverter* coordinateConverter = nullptr;
    std::unique_ptr<Mover> mover;
    float moveSpeed = 1.2f;
    float combineSpeed = 6.0f;
    float topPositionOffset = 0;
    engine::Rect bounds;  // the body's bounds, centre relative to the view's position
    engine::Rect constraintArea;
    RelativeScreenPosition lastRelativePosition;
    int count = 1;
    bool combining = false;
    engine::Subscription inputDown;
    engine::Subscription inputUp;
};

}  // namespace game

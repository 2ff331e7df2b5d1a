#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/level/IOrderingComponent.h"
#include "game/level/IPositionable.h"
#include "game/world/IEggView.h"

namespace engine {
class Collider;
class Material;
class Node;
class RigidBody;
class SortingGroup;
}  // namespace engine

namespace game {

class ICoordinateConverter;

// An egg on the field. It drops in from above the screen, untouchable while it falls, lands
// with a squash and then wobbles now and then as if about to crack; a touch on the landed egg
// raises Clicked (its controller hatches it).
class EggView final : public engine::Component,
                      public IEggView,
                      public IOrderingComponent,
                      public IPositionable,
                      public engine::IPointerDownHandler {
public:
    // Rocks of a landed egg before it rests.
    static constexpr int RocksBeforeRest = 4;

    engine::Vector2 Position() const override;
    void SetPosition(engine::Vector2 position) override;
    void SetOrderIndex(int index) override;
    RelativeScreenPosition RelativePosition() const override;

    void Initialize(const ICoordinateConverter& converter) { coordinateConverter = &converter; }
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void SetActiveColliders(bool isActive);
    bool CollidersActive() const { return collidersActive; }
    // Falls to the world point by dropDownSpeed per sixtieth of a second, then lands and raises
    // Dropdowned.
    void DropDown(engine::Vector2 targetPosition);
    bool IsFalling() const { return dropRoutine.IsRunning(); }
    void KeepScreenPosition();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Drop(engine::Vector2 target);
    engine::Routine Idle();
    void PlayLanding();

    engine::Node* body = nullptr;
    engine::RigidBody* rigidBody = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;
    std::vector<engine::Collider*> colliders;
    const ICoordinateConverter* coordinateConverter = nullptr;
    RelativeScreenPosition lastRelativePosition;
    float dropDownSpeed = 0.22f;  // world units per frame at 60 frames a second
    bool collidersActive = true;
    engine::RoutineHandle dropRoutine;
    engine::RoutineHandle idleRoutine;
    engine::Tween bodyTween;
};

}  // namespace game

/*
 * Declares the box component, which its era can position, order and listen to through separate
 * interfaces. Its scene pointers are plain references filled in by binding and by Awake, and a
 * converter has to be given through Initialize before screen-relative places mean anything.
 */
#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/scene/Component.h"
#include "game/level/IOrderingComponent.h"
#include "game/level/IPositionable.h"
#include "game/world/IBoxView.h"

namespace engine {
class Material;
class Node;
class RigidBody;
class SortingGroup;
}  // namespace engine

namespace game {

class ICoordinateConverter;

// A closed box on the field holding a bought or won creature. It bounces gently to be noticed;
// a touch raises Clicked (its era opens it).
class BoxView final : public engine::Component,
                      public IBoxView,
                      public IOrderingComponent,
                      public IPositionable,
                      public engine::IPointerDownHandler {
public:
    engine::Vector2 Position() const override;
    void SetPosition(engine::Vector2 position) override;
    void SetOrderIndex(int index) override;
    RelativeScreenPosition RelativePosition() const override;

    // Keeps the address alone, so the converter must outlive its use here. Call this before
    // SetPosition, or that position won't be remembered.
    void Initialize(const ICoordinateConverter& converter) { coordinateConverter = &converter; }
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    // Returns the box to the place last given to SetPosition, measured relative to the screen.
    void KeepScreenPosition();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Must be bound before OnEnable, whose tween uses it without a null check.
    engine::Node* body = nullptr;
    engine::RigidBody* rigidBody = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;
    const ICoordinateConverter* coordinateConverter = nullptr;
    // Written by SetPosition once there is a converter.
    RelativeScreenPosition lastRelativePosition;
    // Held so that OnDisable can end the endless loop.
    engine::Tween bounce;
};

}  // namespace game

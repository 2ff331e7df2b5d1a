#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/scene/Component.h"
#include "game/level/IPositionable.h"
#include "game/level/Mover.h"
#include "game/world/IFlyingChestView.h"

namespace engine {
class Node;
class RigidBody;
}  // namespace engine

namespace game {

// The gift that floats across the field now and then, bobbing on its way; touching it raises
// Clicked, reaching the end of its flight raises MoveEnded.
class FlyingChestView final : public engine::Component,
                              public IFlyingChestView,
                              public IPositionable,
                              public engine::IPointerDownHandler {
public:
    FlyingChestView();
    ~FlyingChestView() override;

    engine::Vector2 Position() const override;
    void SetPosition(engine::Vector2 position) override;
    void StartFly(engine::Vector2 target) override;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* body = nullptr;
    engine::RigidBody* rigidBody = nullptr;
    std::unique_ptr<Mover> mover;
    float speed = 1.1f;
    engine::Tween bob;
};

}  // namespace game

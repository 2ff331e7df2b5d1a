#pragma once

#include <cstdint>

#include "engine/input/IPointerRaycaster.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Hits the world's enabled colliders through the main camera. When several contain the point,
// the topmost is the one whose node (or first renderer below it) is drawn last; colliders
// without a renderer count as drawn below those with one, and among themselves the nearer depth,
// then the later enabled, is on top.
class ColliderRaycaster final : public IPointerRaycaster {
public:
    Node* Raycast(Scene& scene, Vector2 screenPosition) override;
    void SetLayerMask(std::uint32_t mask) { layerMask = mask; }

private:
    std::uint32_t layerMask = PhysicsWorld::AllLayers;
};

}  // namespace engine

/*
 * Turns a screen point into a world point through the main camera, collects the colliders there
 * that match layerMask, and keeps the topmost in a single pass. Without a main camera nothing is
 * hit.
 */
#include "engine/input/ColliderRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Node* ColliderRaycaster::Raycast(Scene& scene, Vector2 screenPosition) {
    const Camera* camera = scene.MainCamera();
    if (camera == nullptr) return nullptr;
    const Vector2 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}).XY();
    const std::vector<Collider*> hits = scene.Physics().OverlapPoint(world, layerMask);
    Collider* top = nullptr;
    const Renderable* topRenderer = nullptr;
    for (Collider* hit : hits) {
        const Renderable* renderer = hit->GetNode().GetComponentInChildren<Renderable>();
        bool above = false;
        if (top == nullptr) {
            above = true;
        } else if (renderer != nullptr && topRenderer != nullptr) {
            // When neither is drawn before the other, the later hit wins.
            above = !WorldRenderPass::DrawsBefore(*renderer, *topRenderer);
        } else if (renderer != nullptr || topRenderer != nullptr) {
            // A hit with a renderer replaces a top without one, never the other way round.
            above = renderer != nullptr;
        } else {
            // Smaller z is nearer, and a tie goes to the later hit: after z 2, another 2 takes
            // over but 5 does not.
            above = hit->GetNode().Position().z <= top->GetNode().Position().z;
        }
        if (above) {
            top = hit;
            topRenderer = renderer;
        }
    }
    return top != nullptr ? &top->GetNode() : nullptr;
}

}  // namespace engine

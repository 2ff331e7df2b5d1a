/*
 * Holds plain pointers to colliders it does not own, in registration order, and scans them all on
 * each query, testing the layer before the costlier shape. A collider must be unregistered before
 * it is destroyed, or the next query follows a dangling pointer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {

void PhysicsWorld::Register(Collider& collider) {
    // Registering twice must not make a collider appear twice in the results.
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) {
        colliders.push_back(&collider);
    }
}

void PhysicsWorld::Unregister(Collider& collider) { std::erase(colliders, &collider); }

bool PhysicsWorld::InMask(const Collider& collider, std::uint32_t layerMask) {
    const int layer = collider.GetNode().Layer();
    // Shifting by a negative count or by 32 and more is undefined, so such layers match no mask,
    // not even AllLayers. Layer 3 tests bit value 8, which mask 9 contains.
    if (layer < 0 || layer > 31) return false;
    return (layerMask & (1u << layer)) != 0;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask) const {
    std::vector<Collider*> hits;
    for (Collider* collider : colliders) {
        if (InMask(*collider, layerMask) && collider->OverlapsPoint(point))
            hits.push_back(collider);
    }
    return hits;
}

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::span<Collider*> results,
                                std::uint32_t layerMask) const {
    if (results.empty()) return 0;
    struct Hit {
        float distanceSquared;
        std::size_t order;
        Collider* collider;
    };
    // All hits are gathered before cutting to size, since the nearest may have registered last:
    // squared distances 9, 1, 4 with room for two give 1 and 4. Slots past the returned count keep
    // their old contents.
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* collider = colliders[i];
        if (!InMask(*collider, layerMask) || !collider->OverlapsCircle(center, radius)) continue;
        hits.push_back({(collider->WorldCenter() - center).SqrLength(), i, collider});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.distanceSquared != b.distanceSquared) return a.distanceSquared < b.distanceSquared;
        // std::sort does not keep equal elements in order, so the index settles ties.
        return a.order < b.order;
    });
    const std::size_t count = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = hits[i].collider;
    return static_cast<int>(count);
}

}  // namespace engine

/*
 * Answers overlap queries in world units from two values worked out afresh on each call, the
 * transformed centre and the scaled radius, so moving or scaling the node needs no update here.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

float CircleCollider::WorldRadius() const {
    const Vector2 scale = GetNode().LossyScale();
    // Mirrored nodes have negative scales, hence the absolute values: radius 0.5 under scale (-2,
    // 3) gives 1.5.
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider::OverlapsPoint(Vector2 worldPoint) const {
    const float r = WorldRadius();
    return (worldPoint - WorldCenter()).SqrLength() <= r * r;
}

bool CircleCollider::OverlapsCircle(Vector2 worldCenter, float otherRadius) const {
    // Circles touch when their centres are no farther apart than both radii together; comparing
    // squares saves the root.
    const float reach = WorldRadius() + otherRadius;
    return (worldCenter - WorldCenter()).SqrLength() <= reach * reach;
}

Rect CircleCollider::WorldBounds() const {
    const float r = WorldRadius();
    return Rect::FromCenter(WorldCenter(), {2 * r, 2 * r});
}

void CircleCollider::BindProperties(PropertyBinder& binder) {
    Collider::BindProperties(binder);
    binder.Value("radius", radius);
}

}  // namespace engine

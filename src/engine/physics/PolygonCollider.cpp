/*
 * Stores the outline in local units without the offset and brings it together with world-space
 * queries in two ways: a point is moved into local space, while circles and bounds use the outline
 * moved into the world. Nothing is cached, so changes to node, offset or points show in the next
 * query.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

#include "engine/physics/Geometry2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

std::vector<Vector2> PolygonCollider::WorldPoints() const {
    const Affine2& matrix = GetNode().LocalToWorld();
    std::vector<Vector2> world;
    world.reserve(points.size());
    // The offset goes in before the transform, so it turns and scales with the node.
    for (const Vector2& point : points) world.push_back(matrix.TransformPoint(point + Offset()));
    return world;
}

bool PolygonCollider::OverlapsPoint(Vector2 worldPoint) const {
    if (points.size() < 3) return false;
    // Tested in local units: cheaper than moving every point.
    const Vector2 local = GetNode().LocalToWorld().Inverse().TransformPoint(worldPoint) - Offset();
    return Geometry2D::PolygonContains(points, local);
}

bool PolygonCollider::OverlapsCircle(Vector2 worldCenter, float radius) const {
    // Done in world units because uneven scaling would turn the circle into an ellipse in local
    // space.
    return Geometry2D::PolygonOverlapsCircle(WorldPoints(), worldCenter, radius);
}

Rect PolygonCollider::WorldBounds() const {
    const std::vector<Vector2> world = WorldPoints();
    // With no points there is no first one to start the minimum and maximum from.
    if (world.empty()) return Rect::FromCenter(WorldCenter(), {0, 0});
    Vector2 min = world[0];
    Vector2 max = world[0];
    for (const Vector2& p : world) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

void PolygonCollider::BindProperties(PropertyBinder& binder) {
    Collider::BindProperties(binder);
    binder.Value("points", points);
    binder.Value("useSpriteOutline", useSpriteOutline);
}

// The outline replaces points bound earlier; without a renderer or sprite those stay. It is read
// once here, so a sprite set later does not change the shape.
void PolygonCollider::Awake() {
    if (!useSpriteOutline) return;
    const SpriteRenderer* renderer = GetNode().GetComponent<SpriteRenderer>();
    if (renderer != nullptr && renderer->GetSprite() != nullptr) {
        points = renderer->GetSprite()->PhysicsShape();
    }
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A polygon in the node's local units (plus the offset), convex or not; a box collider is a
// polygon of four points. With "useSpriteOutline" in a template it takes the outline of the
// sprite renderer on its node when it wakes (Sprite::PhysicsShape).
class PolygonCollider : public Collider {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> newPoints) { points = std::move(newPoints); }
    // The points in the world.
    std::vector<Vector2> WorldPoints() const;

    bool OverlapsPoint(Vector2 worldPoint) const override;
    bool OverlapsCircle(Vector2 worldCenter, float radius) const override;
    Rect WorldBounds() const override;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    std::vector<Vector2> points;
    bool useSpriteOutline = false;
};

}  // namespace engine

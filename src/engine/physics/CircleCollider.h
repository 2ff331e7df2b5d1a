#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle around the offset; its world radius grows with the larger of the node's scales.
class CircleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius) { radius = newRadius; }
    float WorldRadius() const;

    bool OverlapsPoint(Vector2 worldPoint) const override;
    bool OverlapsCircle(Vector2 worldCenter, float otherRadius) const override;
    Rect WorldBounds() const override;

    void BindProperties(PropertyBinder& binder) override;

private:
    float radius = 0.5f;
};

}  // namespace engine

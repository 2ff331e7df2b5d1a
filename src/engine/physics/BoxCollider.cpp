/*
 * Derives the four polygon points from the size, so the inherited polygon queries need no box
 * code. The points centre on zero; the offset is added by those queries.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/PropertyBinder.h"

namespace engine {

void BoxCollider::SetSize(Vector2 newSize) {
    size = newSize;
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    SetPoints({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

void BoxCollider::BindProperties(PropertyBinder& binder) {
    // Skips PolygonCollider's binding, so a box binds neither points nor the sprite outline flag.
    Collider::BindProperties(binder);
    binder.Value("size", size);
    SetSize(size);
}

}  // namespace engine

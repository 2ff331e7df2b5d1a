#pragma once

#include "engine/physics/PolygonCollider.h"

namespace engine {

// A rectangle of `size` centred on the offset, in the node's local units.
class BoxCollider final : public PolygonCollider {
public:
    BoxCollider() { SetSize(size); }

    Vector2 Size() const { return size; }
    void SetSize(Vector2 newSize);

    void BindProperties(PropertyBinder& binder) override;

private:
    Vector2 size{1, 1};
};

}  // namespace engine

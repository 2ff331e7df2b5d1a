#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

// A shape that pointer events and overlap queries find while it is enabled and its node is
// active. Its physics layer is its node's layer. Shapes follow the node's world transform.
class Collider : public Component {
public:
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 newOffset) { offset = newOffset; }
    // The shape's centre in the world.
    Vector2 WorldCenter() const;
    // The rigid body on this node or the nearest one above, or null.
    RigidBody* AttachedRigidBody() const;

    virtual bool OverlapsPoint(Vector2 worldPoint) const = 0;
    virtual bool OverlapsCircle(Vector2 worldCenter, float radius) const = 0;
    virtual Rect WorldBounds() const = 0;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    Vector2 offset;
};

}  // namespace engine

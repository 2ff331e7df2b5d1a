#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

// Groups the colliders on its node and below into one body and holds its position; queries
// that find a collider lead to the body and from there to the view it moves. No dynamics: the
// game moves bodies itself.
class RigidBody final : public Component {
public:
    // World position in the plane.
    Vector2 Position() const;
    // Moves the node there in the world, keeping its depth.
    void MovePosition(Vector2 position);
    // The colliders attached to this body (inactive ones included).
    std::vector<Collider*> Colliders() const;
};

}  // namespace engine

/*
 * Reads and writes position straight through the node and searches for its colliders on each call,
 * so the body holds no state of its own.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {

Vector2 RigidBody::Position() const { return GetNode().Position().XY(); }

void RigidBody::MovePosition(Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

std::vector<Collider*> RigidBody::Colliders() const {
    std::vector<Collider*> attached;
    for (Collider* collider : GetNode().GetComponentsInChildren<Collider>(true)) {
        // Colliders below a nested body resolve to that nearer one and are left out here.
        if (collider->AttachedRigidBody() == this) attached.push_back(collider);
    }
    return attached;
}

}  // namespace engine

/*
 * Ties a shape to its node and scene: attaching enters it in the scene's physics world, detaching
 * takes it out, and centre and body are looked up through the node on each call, so neither can go
 * stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace engine {

Vector2 Collider::WorldCenter() const { return GetNode().LocalToWorld().TransformPoint(offset); }

RigidBody* Collider::AttachedRigidBody() const {
    return GetNode().GetComponentInParent<RigidBody>();
}

void Collider::BindProperties(PropertyBinder& binder) { binder.Value("offset", offset); }

void Collider::AttachToSystems() { GetScene().Physics().Register(*this); }

void Collider::DetachFromSystems() { GetScene().Physics().Unregister(*this); }

}  // namespace engine

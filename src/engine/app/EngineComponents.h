#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own components under their template names ("SpriteRenderer",
// "CameraViewFiller",
// "TextRenderer", "Camera", "SortingGroup", "CircleCollider", "BoxCollider", "PolygonCollider",
// "RigidBody", "Animator", "ParticleEmitter", "ParticleEffect", "SoundSource").
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine

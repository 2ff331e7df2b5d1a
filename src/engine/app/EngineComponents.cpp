/*
 * Ties the engine's component classes to the names that scene templates use for them.
 */
#include "engine/app/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraViewFiller.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// App's constructor calls this before any scene can be built, next to RegisterUiComponents, which
// fills the same registry. The strings are independent of the C++ class names: renaming a class
// leaves templates valid, while changing a string breaks those that use it. A new engine component
// needs its own line here.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<CameraViewFiller>("CameraViewFiller");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TextRenderer>("TextRenderer");
    registry.Register<SortingGroup>("SortingGroup");
    registry.Register<CircleCollider>("CircleCollider");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<PolygonCollider>("PolygonCollider");
    registry.Register<RigidBody>("RigidBody");
    registry.Register<Animator>("Animator");
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<SoundSource>("SoundSource");
}

}  // namespace engine

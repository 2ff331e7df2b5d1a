/*
 * Wraps the node's ParticleEffect and passes its Ended on; Awake must run before Play or IsAlive,
 * which use the pointer unchecked.
 */
#include "game/level/ParticlesVfx.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace game {

void ParticlesVfx::Awake() {
    effect = GetNode().GetComponent<engine::ParticleEffect>();
    effectEnded = effect->Ended.Subscribe([this] { Ended.Raise(); });
}

void ParticlesVfx::Play() { effect->Play(); }

bool ParticlesVfx::IsAlive() const { return effect->IsAlive(); }

}  // namespace game

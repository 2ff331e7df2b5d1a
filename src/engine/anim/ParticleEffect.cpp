/*
 * Drives the emitters collected in Awake as one unit and raises Ended in the first Update that
 * finds none of them alive after a Play.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace engine {

void ParticleEffect::Awake() {
    emitters = GetNode().GetComponentsInChildren<ParticleEmitter>(true);
}

void ParticleEffect::Play() {
    for (ParticleEmitter* emitter : emitters) {
        emitter->Clear();
        emitter->Play();
    }
    playing = true;
}

void ParticleEffect::Stop() {
    for (ParticleEmitter* emitter : emitters) emitter->Stop();
}

bool ParticleEffect::IsAlive() const {
    for (const ParticleEmitter* emitter : emitters) {
        if (emitter->IsAlive()) return true;
    }
    return false;
}

void ParticleEffect::Update() {
    if (playing && !IsAlive()) {
        // Cleared before raising, so a handler that calls Play again keeps its new flag.
        playing = false;
        Ended.Raise();
    }
}

}  // namespace engine

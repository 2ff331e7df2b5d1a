#pragma once

#include "engine/core/Event.h"
#include "engine/pool/IPoolCallbackHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace game {

// A pooled burst of particles (an egg cracking, a merge flash) that plays when it is taken from
// its pool and reports Ended once all its particle systems have died out.
class ParticlesVfx final : public engine::Component, public engine::IPoolCallbackHandler {
public:
    engine::Event<> Ended;

    void Play();
    bool IsAlive() const;

    void PrePopFromPoolCallback() override {}
    void PostPopFromPoolCallback() override { Play(); }
    void PrePushToPoolCallback() override {}
    void PostPushToPoolCallback() override {}

protected:
    void Awake() override;

private:
    engine::ParticleEffect* effect = nullptr;
    engine::Subscription effectEnded;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleEmitter;

// One effect made of the particle emitters on its node and below: plays them together and
// raises Ended once none of them is alive any more after a play.
class ParticleEffect final : public Component {
public:
    void Play();
    void Stop();
    bool IsAlive() const;

    Event<> Ended;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<ParticleEmitter*> emitters;
    bool playing = false;
};

}  // namespace engine

#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

// Plays a creature's "Action": a quick squash, a hop with a stretch and a soft landing, on the
// creature's body (the shadow stays on the ground and shrinks while the body is up).
class UnitAnimationController final : public engine::Component {
public:
    static constexpr float ActionDuration = 0.42f;

    // Plays the state from its start; "Action" is the only state.
    void Play(const char* state);
    void Stop();
    bool IsPlaying() const { return action.IsActive(); }
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void OnDisable() override { Stop(); }

private:
    void Apply(float progress);

    engine::Node* body = nullptr;
    engine::Node* shadow = nullptr;
    float hopHeight = 0.35f;
    engine::Tween action;
};

}  // namespace game

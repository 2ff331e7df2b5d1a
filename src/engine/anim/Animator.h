#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
class Renderable;

// Plays the named states of an animator controller on its node and children: keyframed
// position, scale, rotation and alpha, on scaled time. It starts in the entry state when it
// wakes. Play starts a state from its beginning; a trigger moves to the state its transition
// names (from the current state, or from any state) and is kept until it is used or reset.
// Leaving a state and keyframe events are raised as events and reach the components of the
// node that implement IAnimationStateListener or IAnimationEventReceiver.
class Animator final : public Component {
public:
    // For animators made in code; a template gives "controller": "Animations/Egg".
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Logs an error and keeps the current state when there is no such state.
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool HasState(const std::string& state) const;
    // Empty before the first state.
    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }
    // Seconds into the current state.
    float StateTime() const { return stateTime; }
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    Event<const std::string&> StateEntered;
    Event<const std::string&> StateExited;
    Event<const std::string&> AnimationEvent;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Target {
        Node* node = nullptr;
        Renderable* renderer = nullptr;
    };

    // Resolves the track paths; the first missing one, or empty.
    std::string ResolveTargets();
    void Enter(int state);
    void RaiseEvent(const std::string& name);
    void Apply();
    bool TakeTransition();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<std::vector<Target>> targets;  // per state, per track
    std::set<std::string> triggers;
    int current = -1;
    float stateTime = 0;
    float speed = 1;
    unsigned entries = 0;  // counts state changes, so callbacks that play a state are noticed
};

}  // namespace engine

/*
 * Steps through a controller's states on scene time and writes the values of their tracks to
 * nodes. Track paths are resolved to nodes when the controller is set or bound, and the entry
 * state begins on waking, or at once if the animator is already awake. An update either takes one
 * transition or advances the time, raises the events it passed and poses the nodes. Callbacks may
 * start another state in the middle of this, so each entry raises a counter, and code that finds
 * it changed after a callback stops.
 */
#include "engine/anim/Animator.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimationStateListener.h"
#include "engine/core/Time.h"
#include "engine/render/Renderable.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string NoState;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    // The old index means nothing in the new controller. Resetting it also makes Enter skip the
    // exit callbacks for the old state.
    current = -1;
    const std::string missing = ResolveTargets();
    if (!missing.empty())
        spdlog::error("Animator on '{}': no node at '{}'", GetNode().Path(), missing);
    // Before waking nothing is entered here; Awake does it.
    if (IsAwake() && controller) Enter(controller->IndexOf(controller->Entry()));
}

void Animator::BindProperties(PropertyBinder& binder) {
    binder.Value("speed", speed);
    std::string path;
    binder.Value("controller", path);
    if (path.empty()) {
        binder.Problem(binder.Describe("controller") + ": missing controller path");
        return;
    }
    // Errors from loading or parsing become a binder problem that names the property, and do not
    // leave this method.
    try {
        const auto document = binder.GetResources().LoadJson(path);
        controller = std::make_shared<const AnimatorController>(
            AnimatorController::FromJson(*document, path));
    } catch (const std::exception& error) {
        binder.Problem(binder.Describe("controller") + ": " + error.what());
        return;
    }
    const std::string missing = ResolveTargets();
    if (!missing.empty())
        binder.Problem(binder.Describe("controller") + ": " + path + " animates '" + missing +
                       "', which is not under this node");
}

// Fills targets in step with the controller, so targets[s][t] belongs to track t of state s; Apply
// relies on the same indices.
std::string Animator::ResolveTargets() {
    targets.clear();
    if (!controller) return {};
    for (const AnimatorController::State& state : controller->States()) {
        std::vector<Target>& resolved = targets.emplace_back();
        for (const AnimatorController::Track& track : state.tracks) {
            // An empty path means the animator's own node.
            Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
            if (node == nullptr) return track.path;
            // The renderer may be null, in which case Apply skips alpha tracks for this node.
            resolved.push_back({node, node->GetComponent<Renderable>()});
        }
    }
    return {};
}

void Animator::Awake() {
    // A state started by Play before waking is kept and not replaced by the entry state.
    if (controller && current < 0) Enter(controller->IndexOf(controller->Entry()));
}

void Animator::Play(const std::string& state) {
    // Having no controller counts as not having the state.
    const int index = controller ? controller->IndexOf(state) : -1;
    if (index < 0) {
        spdlog::error("Animator on '{}' has no state \"{}\"", GetNode().Path(), state);
        return;
    }
    Enter(index);
}

// Triggers form a set, so setting one twice before it is used causes one transition.
void Animator::SetTrigger(const std::string& trigger) { triggers.insert(trigger); }

void Animator::ResetTrigger(const std::string& trigger) { triggers.erase(trigger); }

bool Animator::HasState(const std::string& state) const {
    return controller && controller->IndexOf(state) >= 0;
}

const std::string& Animator::CurrentState() const {
    return current >= 0 ? controller->States()[current].name : NoState;
}

// A negative index, as for an unknown name, changes nothing. Entering the current state again is a
// full change: it is left, its time returns to 0 and both events are raised.
void Animator::Enter(int state) {
    if (state < 0) return;
    ++entries;
    const unsigned entered = entries;
    if (current >= 0) {
        // A copy, because a handler may replace the controller that owns the name.
        const std::string left = controller->States()[current].name;
        StateExited.Raise(left);
        // A handler has already entered another state, so this older change is dropped and does
        // not overwrite the newer one.
        if (entries != entered) return;
        for (IAnimationStateListener* listener :
             GetNode().GetComponents<IAnimationStateListener>()) {
            listener->OnAnimationStateExited(left);
        }
        if (entries != entered) return;
    }
    // Set only after the exit callbacks, which therefore still see the old state as current.
    current = state;
    stateTime = 0;
    // The nodes take the pose at time 0 before StateEntered is raised, so its handlers find them
    // in the new state.
    Apply();
    StateEntered.Raise(controller->States()[current].name);
}

void Animator::RaiseEvent(const std::string& name) {
    AnimationEvent.Raise(name);
    for (IAnimationEventReceiver* receiver : GetNode().GetComponents<IAnimationEventReceiver>()) {
        receiver->OnAnimationEvent(name);
    }
}

bool Animator::TakeTransition() {
    if (triggers.empty()) return false;
    // The order of the transitions decides which trigger is used, not the order in which triggers
    // were set.
    auto take = [&](const std::vector<AnimatorController::Transition>& transitions) {
        for (const AnimatorController::Transition& transition : transitions) {
            const auto found = triggers.find(transition.trigger);
            if (found == triggers.end()) continue;
            // Removed before Enter, so that a callback setting the same trigger again is not
            // undone.
            triggers.erase(found);
            Enter(controller->IndexOf(transition.to));
            return true;
        }
        return false;
    };
    // The current state's own transitions come before those from any state, and at most one is
    // taken per call.
    return take(controller->States()[current].transitions) || take(controller->AnyState());
}

void Animator::Update() {
    if (current < 0) return;
    // Time does not advance in the update that takes a transition, so the new state stays at its
    // first pose until the next one.
    if (TakeTransition()) return;
    const AnimatorController::State& state = controller->States()[current];
    const unsigned entered = entries;
    const float previous = stateTime;
    stateTime += GetScene().GetTime().DeltaTime() * speed * state.speed;
    // Events whose time was passed in this step (those at 0 in the state's first step).
    auto fire = [&](float from, float to) {
        for (const AnimatorController::KeyEvent& event : state.events) {
            // The start is left out and the end included, so consecutive steps do not raise an
            // event twice: going from 0.4 to 0.6 raises those at 0.5 and 0.6, while one at 0.4
            // belonged to the step before.
            const bool passed =
                (event.time > from || (from == 0 && event.time == 0)) && event.time <= to;
            if (!passed) continue;
            RaiseEvent(event.name);
            if (entries != entered) return false;
        }
        return true;
    };
    const float length = state.length;
    // Capped at the length, so the part of the step past the end is left to the loop below.
    if (!fire(previous, std::min(stateTime, length))) return;
    if (stateTime >= length) {
        // A state of length 0 takes the other branch, as fmod by 0 gives no usable time.
        if (state.loop && length > 0) {
            // With length 1, a step from 0.9 to 1.2 has raised the events up to 1 above; time
            // becomes 0.2 and those from 0 to 0.2 follow.
            stateTime = std::fmod(stateTime, length);
            if (!fire(0, stateTime)) return;
        } else {
            // The last pose first, so that a state always ends where its keys end.
            stateTime = length;
            Apply();
            // Without a next state the time stays at the length and later updates set the last
            // pose again.
            if (!state.next.empty()) Enter(controller->IndexOf(state.next));
            return;
        }
    }
    Apply();
}

void Animator::Apply() {
    if (current < 0) return;
    const AnimatorController::State& state = controller->States()[current];
    const std::vector<Target>& resolved = targets[current];
    for (std::size_t i = 0; i < state.tracks.size() && i < resolved.size(); ++i) {
        const float value = state.tracks[i].curve.Evaluate(stateTime);
        Node& node = *resolved[i].node;
        switch (state.tracks[i].property) {
            case AnimatorController::Property::PositionX: {
                // Read, change one axis, write back: the other axes may belong to another track or
                // to other code.
                Vector3 position = node.LocalPosition();
                position.x = value;
                node.SetLocalPosition(position);
                break;
            }
            case AnimatorController::Property::PositionY: {
                Vector3 position = node.LocalPosition();
                position.y = value;
                node.SetLocalPosition(position);
                break;
            }
            case AnimatorController::Property::Scale:
                // Sets both axes, so a ScaleX or ScaleY track later in the same state overrides
                // its axis.
                node.SetLocalScale({value, value});
                break;
            case AnimatorController::Property::ScaleX:
                node.SetLocalScale({value, node.LocalScale().y});
                break;
            case AnimatorController::Property::ScaleY:
                node.SetLocalScale({node.LocalScale().x, value});
                break;
            case AnimatorController::Property::Rotation:
                node.SetLocalRotation(value);
                break;
            case AnimatorController::Property::Alpha:
                if (resolved[i].renderer != nullptr) resolved[i].renderer->SetAlpha(value);
                break;
        }
    }
}

}  // namespace engine

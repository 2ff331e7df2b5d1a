#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Named animation states and how they lead into each other, read from a JSON resource:
//   {"animator": {"entry": "Idle",
//     "states": {
//       "Idle":   {"loop": true, "tracks": [{"path": "Body", "property": "scale.y",
//                                            "curve": [[0, 1], [0.5, 0.95], [1, 1]]}]},
//       "Action": {"next": "Idle", "speed": 1.5, "tracks": [...],
//                  "events": [{"time": 0.3, "name": "Hop"}],
//                  "transitions": [{"trigger": "Stop", "to": "Idle"}]}},
//     "anyState": [{"trigger": "Hit", "to": "Action"}]}}
// Track properties: "position.x", "position.y", "scale", "scale.x", "scale.y", "rotation",
// "alpha" (of the renderer on the track's node); paths are relative to the animator's node
// ("" for the node itself). A state lasts until its last key or event unless it gives "length";
// a state without "loop" or "next" holds its last pose.
class AnimatorController final {
public:
    enum class Property { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha };

    struct Track {
        std::string path;
        Property property;
        AnimationCurve curve;
    };
    struct KeyEvent {
        float time;
        std::string name;
    };
    struct Transition {
        std::string trigger;
        std::string to;
    };
    struct State {
        std::string name;
        float length = 0;
        float speed = 1;
        bool loop = false;
        std::string next;
        std::vector<Track> tracks;
        std::vector<KeyEvent> events;
        std::vector<Transition> transitions;
    };

    // Throws std::invalid_argument naming `where` and the fault.
    static AnimatorController FromJson(const nlohmann::json& document, const std::string& where);

    const std::string& Entry() const { return entry; }
    const std::vector<State>& States() const { return states; }
    // The state's index, or -1.
    int IndexOf(const std::string& name) const;
    const std::vector<Transition>& AnyState() const { return anyState; }

private:
    std::string entry;
    std::vector<State> states;
    std::vector<Transition> anyState;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Implemented by a component on an animator's node that wants the animation events its states
// raise at their keyframe times ("events": [{"time": 0.4, "name": "Landed"}]).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Implemented by a component on an animator's node that wants to know when the animator leaves
// a state (for another one, or when a new Play restarts it).
class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void OnAnimationStateExited(const std::string& state) = 0;
};

}  // namespace engine

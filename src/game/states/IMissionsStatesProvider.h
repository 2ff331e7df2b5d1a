#pragma once

namespace game {

// Loads the saved running mission, and deletes it on a progress reset.
class IMissionsStatesProvider {
public:
    virtual ~IMissionsStatesProvider() = default;
    virtual void Load() = 0;
    virtual void Reset() = 0;
};

}  // namespace game

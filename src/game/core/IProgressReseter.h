#pragma once

namespace game {

// Wipes the player's progress and starts the game over (from the settings).
class IProgressReseter {
public:
    virtual ~IProgressReseter() = default;
    virtual void ResetProgress() = 0;
};

}  // namespace game

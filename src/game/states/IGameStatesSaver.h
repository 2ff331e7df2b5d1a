#pragma once

namespace game {

// Writes the whole game progress to the preference store; called right after each change that
// must survive.
class IGameStatesSaver {
public:
    virtual ~IGameStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game

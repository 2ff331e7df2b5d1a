#pragma once

#include "game/states/IGameStatesSaver.h"

namespace game {

class GameStates;

// Gives the loaded game progress (the same root for the whole run), and saves it.
class IGameStatesProviderReadOnly : public IGameStatesSaver {
public:
    virtual GameStates& States() const = 0;
};

}  // namespace game

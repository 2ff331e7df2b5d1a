#pragma once

#include "game/foundation/DateTime.h"

namespace game {

class Database;

// Loads the game progress at start (a first start builds the default game from the database,
// starting at `now`), and deletes it on a progress reset.
class IGameStatesProvider {
public:
    virtual ~IGameStatesProvider() = default;
    virtual void Load(const Database& database, DateTime now) = 0;
    virtual void Reset() = 0;
};

}  // namespace game

#pragma once

#include "game/data/BoosterTypes.h"
#include "game/economy/BoosterController.h"

namespace game {

// Gives the one booster controller of each type (the universe owns all four).
class IBoosterControllersProvider {
public:
    virtual ~IBoosterControllersProvider() = default;

    virtual BoosterController& GetBoosterController(BoosterTypes type) const = 0;
};

}  // namespace game

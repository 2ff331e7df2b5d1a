#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class PlanetController;

// Opens the window that hands out a random reward on `planet` after the player watched an
// interstitial to its end.
class IInterstitionRewardWindow {
public:
    virtual ~IInterstitionRewardWindow() = default;

    virtual void ShowInterstitionRewardWindow(
        PlanetController& planet, std::vector<PossibleRewardChance> possibleRewards) = 0;
};

}  // namespace game

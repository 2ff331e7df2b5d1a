#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class PlanetController;

// The preview of what the touched flying chest may hold; the player opens it by watching an
// advertisement, and the reward is resolved on `planet`.
class IChestWindow {
public:
    virtual ~IChestWindow() = default;

    // Income-dependent rewards are already turned into soft currency amounts.
    virtual void ShowChestPreviewWindow(std::vector<PossibleRewardChance> possibleRewards,
                                        PlanetController& planet) = 0;
};

}  // namespace game

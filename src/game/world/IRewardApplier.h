#pragma once

namespace game {

class PlanetController;
class RewardBase;

// Hands a won reward to the player and saves at once: currencies to the balances, creatures in
// boxes on a planet, booster time to the booster.
class IRewardApplier {
public:
    virtual ~IRewardApplier() = default;

    // Creatures go to the selected planet.
    virtual void ApplyReward(const RewardBase& reward) = 0;
    // Creatures go to `planet` (an offer bound to its own planet).
    virtual void ApplyReward(const RewardBase& reward, PlanetController& planet) = 0;
};

}  // namespace game

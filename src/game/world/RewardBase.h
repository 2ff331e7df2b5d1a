#pragma once

namespace game {

// A concrete reward won by the player (chest, roulette, advertisement, mission, offer), made
// from an authored possible reward at the moment it is won and applied by the universe.
class RewardBase {
public:
    virtual ~RewardBase() = default;

protected:
    RewardBase() = default;
    RewardBase(const RewardBase&) = default;
    RewardBase& operator=(const RewardBase&) = default;
};

}  // namespace game

#pragma once

namespace game {

// Where the roulette hands over to the one-time spin master offer: after a spin that spent
// the last spin and won none, the offer may start and open its window. The offers subsystem
// implements it; without it the roulette offers nothing.
class ISpinMasterOfferHook {
public:
    virtual ~ISpinMasterOfferHook() = default;
    // Called once the pause after every such spin is over; the offers know whether the offer
    // was ever shown and start it only the first time. Returns whether it started.
    virtual bool TryStartSpinMasterOffer() = 0;
};

}  // namespace game

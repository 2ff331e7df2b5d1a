#pragma once

namespace game {

class PlanetController;

// The offers that open when a planet first reaches a creature level by merging (the starter
// kit, the multiply bonus). The offers subsystem implements it; without it nothing opens.
class IUnitLevelOffers {
public:
    virtual ~IUnitLevelOffers() = default;
    // `planet`'s highest creature rose to the global index `unitIndex`.
    virtual void UnitLevelReached(const PlanetController& planet, int unitIndex) = 0;
};

}  // namespace game

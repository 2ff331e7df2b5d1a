#pragma once

#include "engine/core/Subscription.h"

namespace game {

class IRateUsController;
class IRateUsStateProvider;
class IUniverseEventsProvider;
class RateUsData;

// Asks for a rating at the authored moments: the first time planet number P (1-based) reaches
// creature number N (1-based) for a listed pair, while the game is not rated.
class RateUsTrigger final {
public:
    RateUsTrigger(IUniverseEventsProvider& universe, const RateUsData& rateUsData,
                  const IRateUsStateProvider& rateUsStates, IRateUsController& rateUsController);

private:
    void NewUnitOpenedHandler(int planetIndex, int unitIndex);

    const RateUsData& rateUsData;
    const IRateUsStateProvider& rateUsStates;
    IRateUsController& rateUsController;
    engine::Subscription newUnitOpened;
};

}  // namespace game

/*
 * Listens for newly opened units and starts the rating when the planet and unit form a listed pair
 * and the game is not yet rated.
 */
#include "game/services/RateUsTrigger.h"

#include "game/data/RateUsData.h"
#include "game/services/IRateUsController.h"
#include "game/states/IRateUsStateProvider.h"
#include "game/world/IUniverseEventsProvider.h"

namespace game {

RateUsTrigger::RateUsTrigger(IUniverseEventsProvider& universe, const RateUsData& rateUsData,
                             const IRateUsStateProvider& rateUsStates,
                             IRateUsController& rateUsController)
    : rateUsData(rateUsData), rateUsStates(rateUsStates), rateUsController(rateUsController) {
    newUnitOpened = universe.NewUnitOpened.Subscribe(
        [this](int planetIndex, int unitIndex) { NewUnitOpenedHandler(planetIndex, unitIndex); });
}

void RateUsTrigger::NewUnitOpenedHandler(int planetIndex, int unitIndex) {
    if (rateUsStates.Rated()) return;
    for (const IntIntPair& moment : rateUsData.PlanetNumberUnitNumberShowWindow()) {
        // The event counts from 0 and the data from 1: planet 0 with unit 4 matches the pair (1,
        // 5).
        if (moment.a == planetIndex + 1 && moment.b == unitIndex + 1) {
            // Returning after the first match gives one request per event, even if a pair is
            // listed twice.
            rateUsController.StartRate();
            return;
        }
    }
}

}  // namespace game

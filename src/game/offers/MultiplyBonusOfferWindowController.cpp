/*
 * Supplies the multiply bonus's data, window content and reward to the shared offer window
 * controller. The window is filled from the model, while the reward is worked out from the offer
 * itself, so ApplyOfferReward does not depend on a loaded model.
 */
#include "game/offers/MultiplyBonusOfferWindowController.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitsData.h"
#include "game/world/CreatureReward.h"
#include "game/world/UniverseController.h"

namespace game {

MultiplyBonusOfferWindowController::MultiplyBonusOfferWindowController(
    const ITimeProvider& timeProvider, IPurchaseInitiater& purchaseInitiater,
    IOffersController& offersController, const UnitsData& unitsData, UniverseController& universe,
    CallbackStack& cancelStack)
    : OfferWindowControllerBase(timeProvider, purchaseInitiater, offersController, cancelStack),
      unitsData(unitsData),
      universe(universe) {}

const IOfferData& MultiplyBonusOfferWindowController::Data() const {
    return offersController.GetMultiplyBonusOfferData();
}

void MultiplyBonusOfferWindowController::ApplyOfferReward(const IOffer& offer) {
    // The cast is to a reference, so an offer with another kind of data throws std::bad_cast.
    const auto& data = dynamic_cast<const MultiplyBonusOfferData&>(offer.Data());
    PlanetController* planet = universe.GetPlanetController(offer.PlanetId());
    if (planet == nullptr) {
        spdlog::warn(
            "The multiply bonus names the planet '{}' the player does not have; its "
            "creatures go to the planet on screen",
            offer.PlanetId());
        planet = &universe.CurrentPlanet();
    }
    // Looked up on the planet chosen above, so after the fallback it is the current planet's
    // creature. UnitNumber starts at 1: number 1 is index 0.
    const std::optional<std::string> unitId = planet->GetUnitId(data.UnitNumber() - 1);
    if (!unitId) {
        spdlog::error("The planet '{}' has no creature number {} for the multiply bonus",
                      planet->Data().Id(), data.UnitNumber());
        // Nothing is granted in this case; the error log is the sole trace.
        return;
    }
    const CreatureReward reward(*unitId);
    // One ApplyReward call per creature: a Count of 4 makes four calls, zero makes none.
    for (int i = 0; i < data.Count(); ++i) universe.ApplyReward(reward, *planet);
}

void MultiplyBonusOfferWindowController::FillView(MultiplyBonusOfferWindow& view) {
    const UnitData& unit = unitsData.GetUnitData(Model().UnitId);
    view.Setup(unit.Name(), Model().Count, &view.GetApp().GetResources().GetSprite(unit.Sprite()));
}

}  // namespace game

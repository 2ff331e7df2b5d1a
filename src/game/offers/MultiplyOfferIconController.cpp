/*
 * Adds the creature's picture, count and window to the shared icon behaviour. Connecting a view
 * fills it from the model and the unit data; a tap hands the same offer, unit and count on to the
 * window's model.
 */
#include "game/offers/MultiplyOfferIconController.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/data/UnitsData.h"
#include "game/gui/IGuiController.h"
#include "game/offers/MultiplyBonusOfferWindowModel.h"

namespace game {

MultiplyOfferIconController::MultiplyOfferIconController(IGuiController& guiController,
                                                         const UnitsData& unitsData,
                                                         const ITimeProvider& timeProvider)
    : OfferIconControllerBase(timeProvider), guiController(guiController), unitsData(unitsData) {}

void MultiplyOfferIconController::InternalConnectView(MultiplyOfferIconControl& view) {
    // Subscribes to the tap and starts the count-down, dereferencing the model's offer, so that
    // must be set by now.
    OfferIconControllerBase::InternalConnectView(view);
    const UnitData& unit = unitsData.GetUnitData(Model().UnitId);
    view.Setup(Model().Count, &view.GetApp().GetResources().GetSprite(unit.Sprite()));
}

void MultiplyOfferIconController::OnClicked() {
    guiController.ShowMultiplyBonusOfferWindow(MultiplyBonusOfferWindowModel{
        .Offer = Model().Offer, .UnitId = Model().UnitId, .Count = Model().Count});
}

}  // namespace game

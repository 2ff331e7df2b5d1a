/*
 * Opens the spin master window on the icon's own offer when the icon is tapped; the base class
 * gets the time provider.
 */
#include "game/offers/RouletteOfferIconController.h"

#include "game/gui/IGuiController.h"
#include "game/offers/SpinMasterOfferWindowModel.h"

namespace game {

RouletteOfferIconController::RouletteOfferIconController(IGuiController& guiController,
                                                         const ITimeProvider& timeProvider)
    : OfferIconControllerBase(timeProvider), guiController(guiController) {}

void RouletteOfferIconController::OnClicked() {
    // The window gets the offer pointer from the icon's model, so no new offer starts.
    guiController.ShowSpinMasterOfferWindow(SpinMasterOfferWindowModel{.Offer = Model().Offer});
}

}  // namespace game

/*
 * Opens the starter kit window on the icon's own offer when the icon is tapped; the base class
 * gets the time provider.
 */
#include "game/offers/StarterKitOfferIconController.h"

#include "game/gui/IGuiController.h"
#include "game/offers/StarterKitOfferWindowModel.h"

namespace game {

StarterKitOfferIconController::StarterKitOfferIconController(IGuiController& guiController,
                                                             const ITimeProvider& timeProvider)
    : OfferIconControllerBase(timeProvider), guiController(guiController) {}

void StarterKitOfferIconController::OnClicked() {
    // The offer pointer comes from the icon's model, so no new offer starts.
    guiController.ShowStarterKitOfferWindow(StarterKitOfferWindowModel{.Offer = Model().Offer});
}

}  // namespace game

/*
 * Ties the starter kit's data to its window and its reward. FillView shows the same Reward() that
 * ApplyOfferReward later credits, so the displayed and granted amounts come from one place.
 */
#include "game/offers/StarterKitOfferWindowController.h"

#include "game/data/StarterKitOfferData.h"
#include "game/economy/ICurrencyController.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/AdvertisementsSwitch.h"

namespace game {

StarterKitOfferWindowController::StarterKitOfferWindowController(
    const ITimeProvider& timeProvider, IPurchaseInitiater& purchaseInitiater,
    IOffersController& offersController, ICurrencyController& currencyController,
    AdvertisementsSwitch& advertisementsSwitch, IGameStatesSaver& gameStatesSaver,
    CallbackStack& cancelStack)
    : OfferWindowControllerBase(timeProvider, purchaseInitiater, offersController, cancelStack),
      currencyController(currencyController),
      advertisementsSwitch(advertisementsSwitch),
      gameStatesSaver(gameStatesSaver) {}

const IOfferData& StarterKitOfferWindowController::Data() const {
    return offersController.GetStarterKitOfferData();
}

void StarterKitOfferWindowController::ApplyOfferReward(const IOffer& offer) {
    // The reference cast throws std::bad_cast for any other kind of offer data, before anything is
    // granted.
    const auto& data = dynamic_cast<const StarterKitOfferData&>(offer.Data());
    currencyController.CurrencyDelta(data.Reward());
    advertisementsSwitch.TurnOff();
    // Saved last, after both the currency and the advertisements switch have changed, so one save
    // follows the whole reward.
    gameStatesSaver.Save();
}

void StarterKitOfferWindowController::FillView(StarterKitOfferWindow& view) {
    view.SetHardCurrencyReward(
        dynamic_cast<const StarterKitOfferData&>(Model().Offer->Data()).Reward());
}

}  // namespace game

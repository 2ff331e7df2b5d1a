#pragma once

#include "game/offers/OfferWindowControllerBase.h"
#include "game/offers/StarterKitOfferWindow.h"
#include "game/offers/StarterKitOfferWindowModel.h"

namespace game {

class AdvertisementsSwitch;
class ICurrencyController;
class IGameStatesSaver;

// Sells the starter kit. Bought, it credits the kit's crystals and turns interstitial
// advertisements off for good (the advertisements switch the interstitials read).
class StarterKitOfferWindowController final
    : public OfferWindowControllerBase<StarterKitOfferWindowModel, StarterKitOfferWindow> {
public:
    StarterKitOfferWindowController(const ITimeProvider& timeProvider,
                                    IPurchaseInitiater& purchaseInitiater,
                                    IOffersController& offersController,
                                    ICurrencyController& currencyController,
                                    AdvertisementsSwitch& advertisementsSwitch,
                                    IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack);

    const IOfferData& Data() const override;

protected:
    void ApplyOfferReward(const IOffer& offer) override;
    void FillView(StarterKitOfferWindow& view) override;

private:
    ICurrencyController& currencyController;
    AdvertisementsSwitch& advertisementsSwitch;
    IGameStatesSaver& gameStatesSaver;
};

}  // namespace game

#pragma once

#include "game/offers/OfferWindowControllerBase.h"
#include "game/offers/SpinMasterOfferWindow.h"
#include "game/offers/SpinMasterOfferWindowModel.h"

namespace game {

class CurrencyDatas;
class SpinMasterOfferData;
class ICurrencyController;
class IGameStatesSaver;

// Sells the spin master offer. Bought, it raises the spin cap for good (the cap of the "Spin"
// currency changes in place; start-up raises it again at every later start) and fills the
// spins up to the new cap.
class SpinMasterOfferWindowController final
    : public OfferWindowControllerBase<SpinMasterOfferWindowModel, SpinMasterOfferWindow> {
public:
    SpinMasterOfferWindowController(const ITimeProvider& timeProvider,
                                    IPurchaseInitiater& purchaseInitiater,
                                    IOffersController& offersController,
                                    CurrencyDatas& currencyDatas,
                                    ICurrencyController& currencyController,
                                    IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack);

    // Raises the "Spin" cap by the offer's AddMaxSpinCount, once in a run: at start when the
    // offer was bought before, or when it is bought (the cap lives in the data, built anew at
    // every start).
    void RaiseSpinCapOnce(const SpinMasterOfferData& data);

    const IOfferData& Data() const override;

protected:
    void ApplyOfferReward(const IOffer& offer) override;
    void FillView(SpinMasterOfferWindow& view) override;

private:
    CurrencyDatas& currencyDatas;
    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
    bool capRaised = false;
};

}  // namespace game

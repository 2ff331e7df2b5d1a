#pragma once

#include "game/offers/MultiplyBonusOfferWindow.h"
#include "game/offers/MultiplyBonusOfferWindowModel.h"
#include "game/offers/OfferWindowControllerBase.h"

namespace game {

class IRewardApplier;
class UniverseController;
class UnitsData;

// Sells the multiply bonus. Bought, it puts Count boxes of the offered creature on the planet
// the offer was started on (whichever planet is on screen at that moment).
class MultiplyBonusOfferWindowController final
    : public OfferWindowControllerBase<MultiplyBonusOfferWindowModel, MultiplyBonusOfferWindow> {
public:
    MultiplyBonusOfferWindowController(const ITimeProvider& timeProvider,
                                       IPurchaseInitiater& purchaseInitiater,
                                       IOffersController& offersController,
                                       const UnitsData& unitsData, UniverseController& universe,
                                       CallbackStack& cancelStack);

    const IOfferData& Data() const override;

protected:
    void ApplyOfferReward(const IOffer& offer) override;
    void FillView(MultiplyBonusOfferWindow& view) override;

private:
    const UnitsData& unitsData;
    UniverseController& universe;
};

}  // namespace game

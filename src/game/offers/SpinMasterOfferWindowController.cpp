/*
 * Grants the spin master reward: a higher spin cap, then enough spins to reach it. The cap is
 * changed in the shared currency data, and capRaised, which this class does not save, stops a
 * second raise in the same run.
 */
#include "game/offers/SpinMasterOfferWindowController.h"

#include "game/data/CurrencyData.h"
#include "game/data/CurrencyDatas.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/economy/ICurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/states/IGameStatesSaver.h"

namespace game {

SpinMasterOfferWindowController::SpinMasterOfferWindowController(
    const ITimeProvider& timeProvider, IPurchaseInitiater& purchaseInitiater,
    IOffersController& offersController, CurrencyDatas& currencyDatas,
    ICurrencyController& currencyController, IGameStatesSaver& gameStatesSaver,
    CallbackStack& cancelStack)
    : OfferWindowControllerBase(timeProvider, purchaseInitiater, offersController, cancelStack),
      currencyDatas(currencyDatas),
      currencyController(currencyController),
      gameStatesSaver(gameStatesSaver) {}

void SpinMasterOfferWindowController::RaiseSpinCapOnce(const SpinMasterOfferData& data) {
    // With a cap of 50 and an offer of 5, the first call gives 55 and later calls leave it there.
    if (capRaised) return;
    capRaised = true;
    CurrencyData& spin = currencyDatas.GetCurrencyData(CurrencyKeys::Spin);
    spin.SetMaxCount(spin.MaxCount() + data.AddMaxSpinCount());
}

const IOfferData& SpinMasterOfferWindowController::Data() const {
    return offersController.GetSpinMasterOfferData();
}

void SpinMasterOfferWindowController::ApplyOfferReward(const IOffer& offer) {
    const auto& data = dynamic_cast<const SpinMasterOfferData&>(offer.Data());
    RaiseSpinCapOnce(data);
    // Measured after the raise: a cap of 55 with 20 spins held credits 35. Holding 60 gives -5, so
    // nothing is credited and the surplus stays.
    const BigInteger missing =
        BigInteger(currencyDatas.GetCurrencyData(CurrencyKeys::Spin).MaxCount()) -
        currencyController.SpinCurrency().Value();
    if (missing > BigInteger(0)) currencyController.CurrencyDelta({CurrencyKeys::Spin, missing});
    gameStatesSaver.Save();
}

void SpinMasterOfferWindowController::FillView(SpinMasterOfferWindow& view) {
    view.SetMaxSpinCountReward(
        dynamic_cast<const SpinMasterOfferData&>(Model().Offer->Data()).AddMaxSpinCount());
}

}  // namespace game

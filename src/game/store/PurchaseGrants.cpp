/*
 * Turns completed purchases into their effect on the game. The constructor subscribes Grant to the
 * purchase announcement, and Grant picks the effect from the product id alone: advertisements go
 * off, or the first matching pack in the market data is credited. Nothing is saved here.
 */
#include "game/store/PurchaseGrants.h"

#include <spdlog/spdlog.h>

#include "game/data/IMarketDataReadOnly.h"
#include "game/economy/ICurrencyController.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/IPurchaseInitiater.h"
#include "game/store/PurchaseConstants.h"
#include "game/store/VipHardCurrencyRate.h"

namespace game {

PurchaseGrants::PurchaseGrants(IPurchaseInitiater& purchases, const IMarketDataReadOnly& marketData,
                               ICurrencyController& currencyController,
                               const IVipStateReadOnly& vip, AdvertisementsSwitch& advertisements)
    : marketData(marketData),
      currencyController(currencyController),
      vip(vip),
      advertisements(advertisements) {
    purchaseCompleted = purchases.PurchaseCompleted.Subscribe(
        [this](const platform::StoreProduct& product) { Grant(product); });
}

void PurchaseGrants::Grant(const platform::StoreProduct& product) {
    if (product.Id() == Constants::Purchase::DisableAdsProductId ||
        product.Id() == Constants::Purchase::StarterKitProductId) {
        advertisements.TurnOff();
        spdlog::info("Advertisements turned off by the purchase of {}", product.Id());
        return;
    }
    // An id that is neither of the two above nor in the packs, such as "vip", runs through the
    // loop and changes nothing; other listeners deal with it.
    for (const HardCurrencyMarketEntryData& pack : marketData.HardCurrencyMarketEntryDatas()) {
        if (pack.ProductId() != product.Id()) continue;
        // The VIP state is read at the moment of the grant, not when the purchase was started, so
        // a pack delivered late follows the state of that later moment.
        const CurrencyValue reward = VipHardCurrencyRate::PackReward(pack.Reward(), vip);
        currencyController.CurrencyDelta(reward);
        spdlog::info("Granted {} {} for {}", reward.Value.ToString(), reward.Currency,
                     product.Id());
        return;
    }
}

}  // namespace game

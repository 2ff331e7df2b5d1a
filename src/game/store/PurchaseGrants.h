#pragma once

#include "engine/core/Subscription.h"

namespace platform {
struct StoreProduct;
}

namespace game {

class AdvertisementsSwitch;
class ICurrencyController;
class IMarketDataReadOnly;
class IPurchaseInitiater;
class IVipStateReadOnly;

// Grants what the store's own products give, whichever window the purchase was started from
// and even when the game was closed before the grant (the store hands such a purchase over
// again at the next start): a hard-currency pack credits its reward, VIP-boosted while VIP runs;
// "disable_ads" and the starter kit turn advertisements off (the kit's contents are its offer's).
// The purchase manager saves afterwards. VIP itself is granted by the VIP controller, offers by
// their offers.
class PurchaseGrants final {
public:
    PurchaseGrants(IPurchaseInitiater& purchases, const IMarketDataReadOnly& marketData,
                   ICurrencyController& currencyController, const IVipStateReadOnly& vip,
                   AdvertisementsSwitch& advertisements);

private:
    void Grant(const platform::StoreProduct& product);

    const IMarketDataReadOnly& marketData;
    ICurrencyController& currencyController;
    const IVipStateReadOnly& vip;
    AdvertisementsSwitch& advertisements;
    engine::Subscription purchaseCompleted;
};

}  // namespace game

/*
 * Keeps one observable flag for whether advertisements are off. A VIP change recomputes it, while
 * the product and the starter kit are read afresh on each update.
 */
#include "game/store/AdvertisementsSwitch.h"

#include "game/economy/IVipStateReadOnly.h"
#include "game/store/IPurchaseProductsProvider.h"
#include "game/store/PurchaseConstants.h"

namespace game {

AdvertisementsSwitch::AdvertisementsSwitch(const IPurchaseProductsProvider& products,
                                           const IVipStateReadOnly& vip,
                                           std::function<bool()> starterKitBought)
    : products(products), vip(vip), starterKitBought(std::move(starterKitBought)) {
    // The callback holds `this`, so the switch must stay at its address while subscribed.
    vipChanged = vip.IsSubscribed().SubscribeOnValueChanged([this](const bool&) { Update(); });
    Update();
}

bool AdvertisementsSwitch::GetDisableAds(const IPurchaseProductsProvider& products,
                                         const IVipStateReadOnly& vip, bool starterKitBought) {
    if (const platform::StoreProduct* product =
            products.GetProduct(Constants::Purchase::DisableAdsProductId)) {
        // A product that cannot be bought turns advertisements off even without a receipt; a null
        // product leaves the choice to VIP and the kit.
        if (product->HasReceipt() || !product->availableToPurchase) return true;
    }
    return vip.IsSubscribed().Value() || starterKitBought;
}

void AdvertisementsSwitch::Update() {
    // Calling an empty std::function would throw, so a missing check counts as not bought.
    disableAds.SetValue(
        GetDisableAds(products, vip, starterKitBought ? starterKitBought() : false));
}

}  // namespace game

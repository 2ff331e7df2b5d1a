#pragma once

#include <functional>

#include "engine/core/Subscription.h"
#include "game/foundation/BoolNotifyProperty.h"

namespace game {

class IPurchaseProductsProvider;
class IVipStateReadOnly;

// Whether advertisements are off. They are off when the store knows "disable_ads" and either
// holds its receipt or no longer sells it, when VIP runs, or when the starter kit was bought.
// The rule is evaluated at start, again on every change of the VIP subscription, and the
// "disable_ads" and starter-kit purchases turn advertisements off at once. The advertisement
// side reads DisableAds and follows its changes.
class AdvertisementsSwitch final {
public:
    // `starterKitBought` answers whether the starter-kit offer was bought (the offers decide).
    AdvertisementsSwitch(const IPurchaseProductsProvider& products, const IVipStateReadOnly& vip,
                         std::function<bool()> starterKitBought);

    const INotifyPropertyReadOnly<bool>& DisableAds() const { return disableAds; }
    // Evaluates the rule now.
    void Update();
    // A purchase that switches advertisements off went through.
    void TurnOff() { disableAds.SetValue(true); }

    static bool GetDisableAds(const IPurchaseProductsProvider& products,
                              const IVipStateReadOnly& vip, bool starterKitBought);

private:
    const IPurchaseProductsProvider& products;
    const IVipStateReadOnly& vip;
    std::function<bool()> starterKitBought;
    engine::Subscription vipChanged;
    BoolNotifyProperty disableAds;
};

}  // namespace game

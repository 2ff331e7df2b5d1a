/*
 * Keeps two observable flags, subscribed and can be bought, in step with the store. Initialize has
 * to come before a purchase: it keeps the provider, listens for completed purchases and reads the
 * present receipt. The daily reward compares the saved claim date with the given clock.
 */
#include "game/store/VipController.h"

#include "game/core/ITimeProvider.h"
#include "game/states/IVipStates.h"
#include "game/states/IVipStatesProviderReadOnly.h"
#include "game/store/IVipProductProvider.h"
#include "game/store/PurchaseConstants.h"

namespace game {

VipController::VipController(const IVipDataReadOnly& vipData,
                             IVipStatesProviderReadOnly& vipStatesProvider,
                             const ITimeProvider& timeProvider)
    : vipData(vipData), vipStatesProvider(vipStatesProvider), timeProvider(timeProvider) {}

void VipController::Initialize(IVipProductProvider& provider) {
    productProvider = &provider;
    initialized = true;
    purchaseCompleted =
        provider.PurchaseCompleted.Subscribe([this](const platform::StoreProduct& product) {
            if (product.Id() != Constants::Purchase::VipProductId) return;
            isSubscribed.SetValue(true);
            UpdateCanBuyVip();
            vipStatesProvider.Save();
            // Raised last, so that listeners find the flags changed and the states saved.
            VipPurchasingCompleted();
        });
    const platform::StoreProduct* vip = provider.VipProduct();
    const auto info = provider.SubscriptionInfo();
    // A missing product, receipt or subscription info all count as not subscribed; the null test
    // has to stay first.
    isSubscribed.SetValue(vip != nullptr && vip->HasReceipt() && info.has_value() &&
                          info->subscribed);
    UpdateCanBuyVip();
}

void VipController::UpdateCanBuyVip() { canBuyVip.SetValue(initialized && !isSubscribed.Value()); }

bool VipController::IsDailyRewardDue(DateTime lastClaim, DateTime now) {
    // Only the dates count: a claim at 23:59 leaves another due one minute later, while a clock
    // moved back to an earlier day leaves none due.
    return now.Date() > lastClaim.Date();
}

bool VipController::NeedClaimDailyReward() const {
    if (!isSubscribed.Value()) return false;
    return IsDailyRewardDue(vipStatesProvider.States().LastDailyRewardClaimDate(),
                            timeProvider.Time());
}

void VipController::InitiateVipPurchase() {
    if (productProvider != nullptr)
        productProvider->InitiatePurchase(Constants::Purchase::VipProductId);
}

void VipController::ClaimDailyReward() {
    vipStatesProvider.States().SetLastDailyRewardClaimDate(timeProvider.Time());
    vipStatesProvider.Save();
}

}  // namespace game

#pragma once

#include "engine/core/Subscription.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/DateTime.h"
#include "game/store/IVipController.h"

namespace game {

class ITimeProvider;
class IVipProductProvider;
class IVipStatesProviderReadOnly;

// Turns the "vip" subscription into the VIP state: subscribed when the store holds a running
// receipt at start or a "vip" purchase goes through; can be bought once the store is ready and
// VIP does not run. The daily bonus is due once per calendar day of the in-game clock.
class VipController final : public IVipController {
public:
    VipController(const IVipDataReadOnly& vipData, IVipStatesProviderReadOnly& vipStatesProvider,
                  const ITimeProvider& timeProvider);

    void Initialize(IVipProductProvider& productProvider);

    bool IsInitialized() const override { return initialized; }
    const INotifyPropertyReadOnly<bool>& IsSubscribed() const override { return isSubscribed; }
    const INotifyPropertyReadOnly<bool>& CanBuyVip() const override { return canBuyVip; }
    const IVipDataReadOnly& VipData() const override { return vipData; }
    bool NeedClaimDailyReward() const override;
    void InitiateVipPurchase() override;
    void ClaimDailyReward() override;

    // Whether a bonus claimed at `lastClaim` leaves another due at `now`: a later calendar day.
    static bool IsDailyRewardDue(DateTime lastClaim, DateTime now);

private:
    void UpdateCanBuyVip();

    const IVipDataReadOnly& vipData;
    IVipStatesProviderReadOnly& vipStatesProvider;
    const ITimeProvider& timeProvider;
    IVipProductProvider* productProvider = nullptr;
    engine::Subscription purchaseCompleted;
    bool initialized = false;
    BoolNotifyProperty isSubscribed;
    BoolNotifyProperty canBuyVip;
};

}  // namespace game

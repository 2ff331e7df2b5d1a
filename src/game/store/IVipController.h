#pragma once

#include "engine/core/Event.h"
#include "game/economy/IVipStateReadOnly.h"

namespace game {

// The VIP subscription as windows and start-up use it: whether it can be bought, whether it
// runs, its daily bonus.
class IVipController : public IVipStateReadOnly {
public:
    // A "vip" purchase went through.
    engine::Event<> VipPurchasingCompleted;

    virtual bool IsInitialized() const = 0;
    virtual const INotifyPropertyReadOnly<bool>& CanBuyVip() const = 0;
    // A daily bonus is due (never twice on one calendar day).
    virtual bool NeedClaimDailyReward() const = 0;
    virtual void InitiateVipPurchase() = 0;
    // Records the claim now and saves the VIP states; the caller credits the bonus.
    virtual void ClaimDailyReward() = 0;
};

}  // namespace game

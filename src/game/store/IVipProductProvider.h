#pragma once

#include <optional>

#include "game/store/IPurchaseInitiater.h"
#include "platform/purchases/SubscriptionInfo.h"

namespace game {

// The VIP subscription product as the VIP controller reads it.
class IVipProductProvider : public IPurchaseInitiater {
public:
    virtual const platform::StoreProduct* VipProduct() const = 0;
    // Read from the receipt of "vip"; none without one.
    virtual std::optional<platform::SubscriptionInfo> SubscriptionInfo() const = 0;
};

}  // namespace game

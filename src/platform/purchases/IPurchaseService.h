#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/purchases/IPurchaseListener.h"
#include "platform/purchases/SubscriptionInfo.h"

namespace platform {

// The device's in-app purchase service: the desktop store here, a phone's store back end on a
// phone. Initialize answers through the listener (OnInitialized or OnInitializeFailed); a
// purchase answers through ProcessPurchase or OnPurchaseFailed, at once or in a later frame.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    virtual void Initialize(IPurchaseListener& listener) = 0;
    // Hands every purchase that was never answered Complete to ProcessPurchase again (the game
    // was closed between the payment and the grant). Called once the game can grant.
    virtual void DeliverPendingPurchases() = 0;
    virtual std::vector<const StoreProduct*> Products() const = 0;
    virtual const StoreProduct* GetProduct(const std::string& id) const = 0;  // none if unknown
    // The answer comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Read from the receipt of a subscription the store holds; none otherwise.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(
        const std::string& productId) const = 0;
};

}  // namespace platform

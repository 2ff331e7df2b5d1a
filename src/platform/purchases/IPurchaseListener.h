#pragma once

#include "platform/purchases/PurchaseFailureReason.h"
#include "platform/purchases/StoreProduct.h"

namespace platform {

// What the listener answers for a purchase it was handed: Complete once whatever the purchase
// gives has been granted and saved, so the store may finish it; Pending keeps it unfinished,
// and the store hands it over again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// Receives the purchase service's callbacks, on the main thread.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
};

}  // namespace platform

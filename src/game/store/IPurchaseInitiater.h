#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/purchases/StoreProduct.h"

namespace game {

// What buy buttons need of the purchase side: whether the store is ready, starting a purchase,
// and the announcement of every purchase that went through (its receipt already checked).
class IPurchaseInitiater {
public:
    virtual ~IPurchaseInitiater() = default;

    engine::Event<const platform::StoreProduct&> PurchaseCompleted;

    virtual bool IsInitialized() const = 0;
    // Ignored while the store is not ready.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace game

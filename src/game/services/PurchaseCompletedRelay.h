#pragma once

#include "engine/core/Subscription.h"
#include "game/services/PurchasedProduct.h"

namespace game {

class IPurchaseInitiater;

// Passes every purchase the purchase manager completes (its receipt checked) on to the
// analytics side as a PurchasedProduct: the id, the catalogue price as a decimal text in its
// ISO 4217 currency, and the receipt.
class PurchaseCompletedRelay final : public IPurchaseCompletedProvider {
public:
    explicit PurchaseCompletedRelay(IPurchaseInitiater& purchaseManager);

private:
    engine::Subscription purchaseCompleted;
};

}  // namespace game

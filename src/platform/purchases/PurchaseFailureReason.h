#pragma once

#include <string_view>

namespace platform {

// Why the purchase service could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Why a purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    ExistingPurchasePending,
    SignatureInvalid,
    Unknown,
};

// The reason's name as logs write it ("UserCancelled").
std::string_view ReasonName(PurchaseFailureReason reason);

}  // namespace platform

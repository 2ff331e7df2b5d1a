/*
 * Maps each purchase failure reason to a fixed text; the returned views point at string literals,
 * so they stay valid for the whole run.
 */
#include "platform/purchases/PurchaseFailureReason.h"

namespace platform {

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        // Leaves the switch for the return below, which also answers for a number cast to the enum
        // that matches no enumerator.
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace platform

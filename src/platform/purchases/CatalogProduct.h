#pragma once

#include <cstdint>
#include <string>

#include "platform/purchases/ProductKind.h"

namespace platform {

// One product of the store's catalogue as authored: its id, how it is sold and its price in
// the smallest unit of an ISO 4217 currency (99 with "USD" is $0.99).
struct CatalogProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::int64_t priceMinorUnits = 0;
    std::string currencyCode;
    int subscriptionPeriodDays = 0;  // subscriptions only
    int freeTrialDays = 0;           // subscriptions only
};

}  // namespace platform

#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// A product whose purchase the store has completed, as its listeners read it: the id, the
// localized price as a decimal text, its ISO 4217 currency and the store's receipt text.
struct PurchasedProduct {
    std::string id;
    std::string localizedPrice;
    std::string isoCurrencyCode;
    std::string receipt;
};

// Raises every completed purchase once.
class IPurchaseCompletedProvider {
public:
    virtual ~IPurchaseCompletedProvider() = default;
    engine::Event<const PurchasedProduct&> PurchaseCompleted;
};

}  // namespace game

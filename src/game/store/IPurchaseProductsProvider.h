#pragma once

#include <string>

#include "platform/purchases/StoreProduct.h"

namespace game {

// The store's products by id, for price texts and ownership.
class IPurchaseProductsProvider {
public:
    virtual ~IPurchaseProductsProvider() = default;
    // None while the store is not ready or does not sell the id.
    virtual const platform::StoreProduct* GetProduct(const std::string& id) const = 0;
};

}  // namespace game

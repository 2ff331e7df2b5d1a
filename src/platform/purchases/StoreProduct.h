#pragma once

#include <string>

#include "platform/purchases/CatalogProduct.h"

namespace platform {

// A product as the purchase service reports it to the game: its catalogue entry, its price
// written for the player's locale, and its receipt while the store holds one (a one-time product
// or a running subscription that is owned, or a purchase that is not finished yet).
struct StoreProduct {
    CatalogProduct definition;
    std::string localizedPriceString;
    bool availableToPurchase = true;
    std::string receipt;        // empty while the store holds none
    std::string transactionId;  // of the receipt

    const std::string& Id() const { return definition.id; }
    bool HasReceipt() const { return !receipt.empty(); }
};

}  // namespace platform

#pragma once

#include <string>

namespace game {

// The transaction ids of every purchase whose grant is in the saved progress, so that a
// purchase the store hands over again is never granted twice.
class IGrantedPurchases {
public:
    virtual ~IGrantedPurchases() = default;
    virtual bool WasPurchaseGranted(const std::string& transactionId) const = 0;
    virtual void RecordGrantedPurchase(const std::string& transactionId) = 0;
};

}  // namespace game

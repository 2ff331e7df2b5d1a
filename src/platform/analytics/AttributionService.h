#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A store transaction as the attribution service takes it.
struct AttributionTransaction {
    std::string productId;
    std::string currencyCode;  // ISO 4217
    int quantity = 1;
    double unitPrice = 0;
    std::optional<std::string> transactionId;
    std::string receipt;
    std::string signature;
};

// An install-attribution service: connects with the device parameters the player opted into,
// then takes named events and store transactions.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SetOptInParameters(const std::vector<std::string>& parameters) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void ReportTransaction(const AttributionTransaction& transaction) = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A store receipt in the JSON layout the game's purchase listeners parse:
// {"Store": "DesktopStore", "TransactionID": "...", "Payload": "<JSON text>", "Signature": "..."}
// where the payload is {"orderId", "productId", "purchaseTime", "expiryTime", "autoRenewing",
// "freeTrial"} (times in Unix milliseconds) and the signature covers the payload text exactly.
struct PurchaseReceipt {
    std::string store;
    std::string transactionId;
    std::string payload;
    std::string signature;

    // From the payload.
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int64_t expiryTime = 0;  // zero when the product does not expire
    bool autoRenewing = false;
    bool freeTrial = false;

    // Writes the payload from the fields above; the signature is added by the caller.
    static std::string MakePayload(const std::string& transactionId, const std::string& productId,
                                   std::int64_t purchaseTime, std::int64_t expiryTime,
                                   bool autoRenewing, bool freeTrial);
    std::string ToJson() const;
    // None when the text is not a receipt of this layout.
    static std::optional<PurchaseReceipt> Parse(const std::string& text);
};

}  // namespace platform

/*
 * Writes and reads receipts as JSON inside JSON: the payload is itself JSON text, carried as a
 * string in the outer object. MakePayload produces the text to be signed, ToJson wraps it with its
 * signature, and Parse opens both layers and fills the fields. Parsing checks the layout only;
 * whether the signature matches is for the caller to find out.
 */
#include "platform/purchases/PurchaseReceipt.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {

std::string PurchaseReceipt::MakePayload(const std::string& transactionId,
                                         const std::string& productId, std::int64_t purchaseTime,
                                         std::int64_t expiryTime, bool autoRenewing,
                                         bool freeTrial) {
    // The ordered type keeps the keys as inserted; the plain one would sort them and so change the
    // text that gets signed.
    nlohmann::ordered_json payload;
    payload["orderId"] = transactionId;
    payload["productId"] = productId;
    payload["purchaseTime"] = purchaseTime;
    payload["expiryTime"] = expiryTime;
    payload["autoRenewing"] = autoRenewing;
    payload["freeTrial"] = freeTrial;
    return payload.dump();
}

std::string PurchaseReceipt::ToJson() const {
    nlohmann::ordered_json receipt;
    receipt["Store"] = store;
    receipt["TransactionID"] = transactionId;
    // Stored as a string, not a nested object, so Parse gets back the exact text the signature
    // covers.
    receipt["Payload"] = payload;
    receipt["Signature"] = signature;
    return receipt.dump();
}

std::optional<PurchaseReceipt> PurchaseReceipt::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    auto textOf = [](const nlohmann::json& object, const char* key) -> std::optional<std::string> {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    PurchaseReceipt receipt;
    const auto store = textOf(root, "Store");
    const auto transactionId = textOf(root, "TransactionID");
    const auto payload = textOf(root, "Payload");
    const auto signature = textOf(root, "Signature");
    if (!store || !transactionId || !payload || !signature) return std::nullopt;
    receipt.store = *store;
    receipt.transactionId = *transactionId;
    receipt.payload = *payload;
    receipt.signature = *signature;
    const nlohmann::json body = nlohmann::json::parse(receipt.payload, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    const auto productId = textOf(body, "productId");
    if (!productId) return std::nullopt;
    receipt.productId = *productId;
    // A field of the wrong type makes the text no receipt (never a library error), and a time
    // must be a whole number of milliseconds that fits.
    auto timeOf = [&body](const char* key, std::int64_t& time) {
        const auto found = body.find(key);
        // A missing time or flag is accepted and leaves the field's default, so a payload without
        // expiryTime reads as 0, no expiry.
        if (found == body.end()) return true;
        if (found->is_number_unsigned()) {
            // The parser holds non-negative whole numbers as unsigned, and the cast would turn
            // 9223372036854775808 into a negative time, so anything above INT64_MAX is refused.
            if (found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
            time = static_cast<std::int64_t>(found->get<std::uint64_t>());
            return true;
        }
        // Negative whole numbers get this far and are kept; 1.5 and 1e3 are floating-point to the
        // parser and are refused.
        if (!found->is_number_integer()) return false;
        time = found->get<std::int64_t>();
        return true;
    };
    auto flagOf = [&body](const char* key, bool& flag) {
        const auto found = body.find(key);
        if (found == body.end()) return true;
        if (!found->is_boolean()) return false;
        flag = found->get<bool>();
        return true;
    };
    if (!timeOf("purchaseTime", receipt.purchaseTime) ||
        !timeOf("expiryTime", receipt.expiryTime) ||
        !flagOf("autoRenewing", receipt.autoRenewing) || !flagOf("freeTrial", receipt.freeTrial))
        return std::nullopt;
    return receipt;
}

}  // namespace platform

/*
 * Writes and reads store receipts as one JSON text inside another: the payload travels as a string
 * value, not as a nested object. MakePayload produces that inner text and ToJson wraps it with the
 * store, transaction and signature. Parse goes the other way, taking the four outer texts first
 * and then the product fields out of the payload. It checks the layout, not the signature.
 */
#include "platform/purchases/PurchaseReceipt.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string PurchaseReceipt::MakePayload(const std::string& transactionId,
                                         const std::string& productId, std::int64_t purchaseTime,
                                         std::int64_t expiryTime, bool autoRenewing,
                                         bool freeTrial) {
    // The ordered variant keeps keys in the order they are set, where plain json would sort them;
    // reordering these lines changes the text that gets signed.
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
    receipt["Payload"] = payload;
    receipt["Signature"] = signature;
    return receipt.dump();
}

std::optional<PurchaseReceipt> PurchaseReceipt::Parse(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends as none.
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
    // Only a parsed copy is read from here on; receipt.payload keeps the received text, since
    // writing it out again could alter what the signature covers.
    const nlohmann::json body = nlohmann::json::parse(receipt.payload, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    const auto productId = textOf(body, "productId");
    if (!productId) return std::nullopt;
    receipt.productId = *productId;
    // A missing time becomes 0 and a missing flag false, so productId is the one key the payload
    // must have.
    receipt.purchaseTime = body.value("purchaseTime", std::int64_t{0});
    receipt.expiryTime = body.value("expiryTime", std::int64_t{0});
    receipt.autoRenewing = body.value("autoRenewing", false);
    receipt.freeTrial = body.value("freeTrial", false);
    return receipt;
}

}  // namespace platform

/*
 * Signs payload text with a keyed hash and checks a receipt by signing its payload again and
 * comparing the two texts. A receipt signed under another key is therefore refused.
 */
#include "platform/purchases/HmacReceiptSigner.h"

#include <cstdint>
#include <stdexcept>

#include "platform/purchases/HexText.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/purchases/Sha256.h"

namespace platform {

HmacReceiptSigner::HmacReceiptSigner(std::string key) : key(std::move(key)) {
    // The parameter hides the member and has just been moved from, so the check must go through
    // `this`.
    if (this->key.empty()) throw std::invalid_argument("The receipt signing key is empty");
}

std::string HmacReceiptSigner::Sign(const std::string& payload) const {
    return HexText(Sha256::Hmac(key, payload));
}

bool HmacReceiptSigner::Verify(const std::string& receipt) const {
    const std::optional<PurchaseReceipt> parsed = PurchaseReceipt::Parse(receipt);
    if (!parsed) return false;
    const std::string expected = Sign(parsed->payload);
    // The loop below indexes both texts by the expected length, 64 hex digits for a 32-byte
    // digest, so a shorter signature would be read past its end.
    if (parsed->signature.size() != expected.size()) return false;
    // Every character is compared, so the time taken tells nothing of where they differ.
    unsigned difference = 0;
    for (std::size_t index = 0; index < expected.size(); ++index)
        difference |= static_cast<unsigned>(parsed->signature[index] ^ expected[index]);
    return difference == 0;
}

}  // namespace platform

#include "platform/purchases/HmacReceiptSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "platform/purchases/PurchaseReceipt.h"

namespace platform {

HmacReceiptSigner::HmacReceiptSigner(std::string key) : key(std::move(key)) {
    if (this->key.empty()) throw std::invalid_argument("The receipt signing key is empty");
}

std::string HmacReceiptSigner::Sign(const std::string& payload) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest, &length);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int index = 0; index < length; ++index) {
        text += Hex[digest[index] >> 4];
        text += Hex[digest[index] & 0x0F];
    }
    return text;
}

bool HmacReceiptSigner::Verify(const std::string& receipt) const {
    const std::optional<PurchaseReceipt> parsed = PurchaseReceipt::Parse(receipt);
    if (!parsed) return false;
    const std::string expected = Sign(parsed->payload);
    return parsed->signature.size() == expected.size() &&
           CRYPTO_memcmp(parsed->signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace platform

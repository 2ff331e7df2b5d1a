#pragma once

#include <string>

#include "platform/purchases/IReceiptVerifier.h"

namespace platform {

// Signs the desktop store's receipts with HMAC-SHA256 over the payload text and checks them.
// The key comes from InstallReceiptKey: nothing shipped holds it.
class HmacReceiptSigner final : public IReceiptVerifier {
public:
    explicit HmacReceiptSigner(std::string key);

    // Lower-case hex of the HMAC of `payload`.
    std::string Sign(const std::string& payload) const;
    // The receipt parses, and its signature matches its payload (compared in constant time).
    bool Verify(const std::string& receipt) const override;

private:
    std::string key;
};

}  // namespace platform

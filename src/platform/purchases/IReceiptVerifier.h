#pragma once

#include <string>

namespace platform {

// Checks that a receipt was issued by the store before anything is granted for it. On the
// desktop the receipt's signature is checked; a phone's store back end plugs in its own check
// (the store's public key or a verification server) here.
class IReceiptVerifier {
public:
    virtual ~IReceiptVerifier() = default;
    virtual bool Verify(const std::string& receipt) const = 0;
};

}  // namespace platform

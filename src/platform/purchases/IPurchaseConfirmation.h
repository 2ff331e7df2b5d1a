#pragma once

#include <functional>

#include "platform/purchases/StoreProduct.h"

namespace platform {

// The sheet on which the player confirms or cancels a purchase (the desktop store's stand-in for
// a phone's payment sheet). `answer(true)` buys; `answer(false)` cancels; exactly one answer.
class IPurchaseConfirmation {
public:
    virtual ~IPurchaseConfirmation() = default;
    virtual void Ask(const StoreProduct& product, std::function<void(bool buy)> answer) = 0;
};

}  // namespace platform

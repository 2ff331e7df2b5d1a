#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The details of a subscription read from its receipt; times are Unix milliseconds.
struct SubscriptionInfo {
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int64_t expiryTime = 0;  // the next billing date
    bool subscribed = false;
    bool expired = false;
    bool cancelled = false;
    bool freeTrial = false;
    bool autoRenewing = false;
    std::int64_t remainingMilliseconds = 0;
    int periodDays = 0;
};

}  // namespace platform

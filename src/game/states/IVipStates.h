#pragma once

#include "game/foundation/DateTime.h"

namespace game {

// The saved VIP day: when the daily VIP reward was last claimed.
class IVipStates {
public:
    virtual ~IVipStates() = default;
    // The minimum date-time when never claimed.
    virtual DateTime LastDailyRewardClaimDate() const = 0;
    virtual void SetLastDailyRewardClaimDate(DateTime date) = 0;
};

}  // namespace game

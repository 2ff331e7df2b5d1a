#pragma once

#include "game/store/MarketWindowSection.h"

namespace game {

// The store's windows as the window facade opens them for everyone else.
class IStoreWindows {
public:
    virtual ~IStoreWindows() = default;
    virtual void ShowMarket(MarketWindowSection section) = 0;
    virtual void ShowNotEnoughHardCurrencyWindow() = 0;
    virtual void ShowVipWindow() = 0;
    virtual void ShowDailyVipRewardWindow() = 0;
    virtual void ShowMoreGoldWindow() = 0;
};

}  // namespace game

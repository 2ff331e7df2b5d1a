#pragma once

#include "game/ads/WaitingAdsWindowModel.h"

namespace game {

// The small window that covers the screen while an advertisement is fetched and played.
class IWaitingAdsWindow {
public:
    virtual ~IWaitingAdsWindow() = default;
    // Shows it anew (one still open is closed first).
    virtual void ShowWaitingAdsWindow(const WaitingAdsWindowModel& model) = 0;
    // Closes it if it is open.
    virtual void CloseWaitingAdsWindow() = 0;
};

}  // namespace game

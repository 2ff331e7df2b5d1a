#pragma once

namespace game {

// What the waiting window needs: how long before it offers its close button.
struct WaitingAdsWindowModel {
    float ShowCloseButtonDelay = 0;
};

}  // namespace game

#pragma once

#include "game/store/IRewardedVideos.h"

namespace game {

class IAdsController;

// The store windows' way to rewarded videos: the market's and the shortfall window's free
// crystals ("store"), the piggy bank's doubling ("moneybox") and the more-gold boosters ("x2",
// "x4") go to the request of that placement. A video is offered while the service has one ready.
class StoreRewardedVideos final : public IRewardedVideos {
public:
    explicit StoreRewardedVideos(IAdsController& adsController);

    bool CanShow(std::string_view placement) const override;
    // An unknown placement is logged and only closes.
    void Show(std::string_view placement, std::function<void()> rewarded,
              std::function<void()> closed) override;

private:
    IAdsController& adsController;
};

}  // namespace game

/*
 * Routes the store's requests for a rewarded video to the matching call of the advertisement
 * controller, chosen by the placement's name. The reward and close callbacks are passed on, and
 * nothing is remembered between calls.
 */
#include "game/ads/StoreRewardedVideos.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdsConstants.h"
#include "game/ads/IAdsController.h"

namespace game {

namespace {
// This list and the branches of Show must name the same placements: one missing here is not
// offered, and one missing there ends in the error branch.
bool IsStorePlacement(std::string_view placement) {
    return placement == Constants::Ads::Store || placement == Constants::Ads::PiggyBank ||
           placement == Constants::Ads::X2 || placement == Constants::Ads::X4;
}
}  // namespace

StoreRewardedVideos::StoreRewardedVideos(IAdsController& adsController)
    : adsController(adsController) {}

bool StoreRewardedVideos::CanShow(std::string_view placement) const {
    // Availability is one value shared by the four placements, so they become available together.
    // An unknown placement is refused even when a video is ready.
    return IsStorePlacement(placement) && adsController.RewardedVideoAvailability().Value();
}

void StoreRewardedVideos::Show(std::string_view placement, std::function<void()> rewarded,
                               std::function<void()> closed) {
    if (placement == Constants::Ads::Store) {
        adsController.ShowStoreAds(std::move(rewarded), std::move(closed));
    } else if (placement == Constants::Ads::PiggyBank) {
        adsController.ShowPiggyBankAds(std::move(rewarded), std::move(closed));
    } else if (placement == Constants::Ads::X2) {
        adsController.ShowX2Ads(std::move(rewarded), std::move(closed));
    } else if (placement == Constants::Ads::X4) {
        adsController.ShowX4Ads(std::move(rewarded), std::move(closed));
    } else {
        spdlog::error("The store asked for a video of the unknown placement '{}'", placement);
        // No reward is given, but the close callback still runs so that the caller learns the
        // request has ended. It is tested first because calling an empty std::function throws.
        if (closed) closed();
    }
}

}  // namespace game

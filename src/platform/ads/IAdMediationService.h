#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

// The ad mediation service of the device, as the game uses it: rewarded videos only. The game
// names every request with an id of its own choosing, and the service names that id again in
// what it reports about the request, so a late report can never be taken for a newer request.
// Reports may come at once (during ShowRewardedVideo) or frames later.
class IAdMediationService {
public:
    using RequestId = std::uint64_t;
    // The one kind of advertisement the game loads.
    static constexpr const char* RewardedVideoAdUnit = "rewarded_video";

    virtual ~IAdMediationService() = default;

    // Starts the service with the application key and the ad units to load. False when it cannot
    // start: no video will ever come from it.
    virtual bool Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    // Plays a rewarded video for the placement. Every request that was shown ends with one
    // RewardedVideoClosed; one without a video to show (no fill) may report nothing.
    virtual void ShowRewardedVideo(RequestId request, const std::string& placement) = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnPause(bool paused) = 0;

    // Whether a video is ready to be shown.
    engine::Event<bool> RewardedVideoAvailabilityChanged;
    // The video of the request was watched to its reward; the placement it was shown for.
    engine::Event<RequestId, const std::string&> RewardedVideoRewarded;
    // The video of the request closed (watched or not).
    engine::Event<RequestId> RewardedVideoClosed;
};

}  // namespace platform

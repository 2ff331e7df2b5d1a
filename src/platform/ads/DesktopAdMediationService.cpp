/*
 * Acts out a rewarded-video service with three flags: initialized, loaded and playing. Initialize
 * checks its input and loads the first video; ShowRewardedVideo uses up the loaded video and hands
 * it to the screen; the screen's answer reaches Finish, which reports the result and loads again.
 * Listeners are called synchronously from these methods, so the flags are set before the matching
 * events go out.
 */
#include "platform/ads/DesktopAdMediationService.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace platform {

DesktopAdMediationService::DesktopAdMediationService(IAdVideoScreen* screen, Options options)
    : screen(screen), options(std::move(options)) {
    // The parameter of the same name has been moved from, hence `this->`. The generator sits
    // behind a shared_ptr because std::function needs a copyable callable, and copies then go on
    // with one sequence.
    if (!this->options.roll) {
        this->options.roll = [random = std::make_shared<std::mt19937>(std::random_device{}())] {
            return std::uniform_real_distribution<float>(0, 1)(*random);
        };
    }
}

DesktopAdMediationService::~DesktopAdMediationService() = default;

bool DesktopAdMediationService::IsValidAppKey(const std::string& appKey) {
    return appKey.size() == 8 && std::all_of(appKey.begin(), appKey.end(), [](char c) {
               // The cast matters because isxdigit is undefined for negative char values.
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

bool DesktopAdMediationService::Initialize(const std::string& appKey,
                                           const std::vector<std::string>& adUnits) {
    if (options.outcome == DesktopAdsOutcome::Unavailable) {
        spdlog::warn("Ad mediation: the service is unavailable on this device");
        return false;
    }
    if (!IsValidAppKey(appKey)) {
        spdlog::error("Ad mediation: the application key '{}' is not eight hexadecimal digits",
                      appKey);
        return false;
    }
    if (std::find(adUnits.begin(), adUnits.end(), RewardedVideoAdUnit) == adUnits.end()) {
        spdlog::error("Ad mediation: no ad unit to load; the game shows only '{}'",
                      RewardedVideoAdUnit);
        return false;
    }
    // Set before the load, since a listener told of the video may ask for it at once.
    initialized = true;
    spdlog::info("Ad mediation started (desktop stand-in)");
    LoadVideo();
    return true;
}

void DesktopAdMediationService::LoadVideo() {
    // With NoFill no value is rolled. The comparison is strict: a fill rate of 1 accepts every
    // roll in [0, 1), 0 accepts none, and 0.25 turns down a roll of 0.3.
    loaded = options.outcome != DesktopAdsOutcome::NoFill && options.roll() < options.fillRate;
    RewardedVideoAvailabilityChanged(loaded);
}

void DesktopAdMediationService::ShowRewardedVideo(RequestId request, const std::string& placement) {
    if (!initialized) {
        spdlog::warn("Ad mediation: a video for '{}' was asked before the service started",
                     placement);
        RewardedVideoClosed(request);
        return;
    }
    // This request gets no closing report; a video found by the new load waits for a later
    // request. During a playing video `loaded` is false too, so the second test sends an
    // overlapping request to the failure branch, which closes it.
    if (!loaded && !playing) {
        spdlog::info("Ad mediation: no video to show for '{}'", placement);
        LoadVideo();
        return;
    }
    if (options.outcome == DesktopAdsOutcome::Fail || screen == nullptr || playing) {
        spdlog::warn("Ad mediation: the video for '{}' failed to show", placement);
        RewardedVideoClosed(request);
        return;
    }
    AdVideoShowing showing{.placement = placement,
                           .lengthSeconds = options.videoLengthSeconds,
                           .closesItselfAfter = std::nullopt};
    // With a length of 6 seconds, Watch closes after 6 and Skip after 3; for Play the value stays
    // empty and the player closes the video.
    if (options.outcome == DesktopAdsOutcome::Watch)
        showing.closesItselfAfter = options.videoLengthSeconds;
    else if (options.outcome == DesktopAdsOutcome::Skip)
        showing.closesItselfAfter = options.videoLengthSeconds / 2;
    // Both flags change before Play, because a screen that answers at once would run Finish inside
    // that call.
    playing = true;
    loaded = false;
    RewardedVideoAvailabilityChanged(false);
    std::weak_ptr<bool> serviceAlive = alive;
    screen->Play(showing, [this, serviceAlive, request, placement](bool watched) {
        // Tested before `this` is touched: the weak pointer expires together with the service.
        if (serviceAlive.expired()) return;
        Finish(request, placement, watched);
    });
}

void DesktopAdMediationService::Finish(RequestId request, const std::string& placement,
                                       bool watched) {
    playing = false;
    // The reward is reported before the closing, so a listener knows the outcome when the request
    // ends.
    if (watched) RewardedVideoRewarded(request, placement);
    RewardedVideoClosed(request);
    // The next video is loaded while this one played.
    LoadVideo();
}

void DesktopAdMediationService::OnPause(bool paused) {
    spdlog::debug("Ad mediation: {}", paused ? "paused" : "resumed");
}

}  // namespace platform

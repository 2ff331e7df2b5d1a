#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/DesktopAdsOutcome.h"
#include "platform/ads/IAdMediationService.h"
#include "platform/ads/IAdVideoScreen.h"

namespace platform {

// The ad mediation of the desktop build, behaving as a phone's does: once started with a valid
// application key it reports a rewarded video ready, plays it full screen on the video screen,
// reports the reward when it ran to its end and then its closing, and loads the next video after
// that. A load finds a video with the fill rate's chance (a load that found none is tried again
// at the next show). The outcome setting lets no-fill, failing and skipped videos be tried.
class DesktopAdMediationService final : public IAdMediationService {
public:
    struct Options {
        DesktopAdsOutcome outcome = DesktopAdsOutcome::Play;
        float videoLengthSeconds = 6;
        // The chance, 0 to 1, that a load finds a video.
        float fillRate = 1;
        // A uniform value in [0, 1) per load; a random device when empty.
        std::function<float()> roll = nullptr;
    };

    // `screen` plays the videos; it outlives the service. Without one every show fails.
    DesktopAdMediationService(IAdVideoScreen* screen, Options options);
    ~DesktopAdMediationService() override;

    bool Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void ShowRewardedVideo(RequestId request, const std::string& placement) override;
    void OnPause(bool paused) override;

    void SetOutcome(DesktopAdsOutcome newOutcome) { options.outcome = newOutcome; }
    bool IsPlaying() const { return playing; }
    // Eight hexadecimal digits.
    static bool IsValidAppKey(const std::string& appKey);

private:
    void Finish(RequestId request, const std::string& placement, bool watched);
    // Loads the next video and reports whether one is ready.
    void LoadVideo();

    IAdVideoScreen* screen;
    Options options;
    bool initialized = false;
    bool playing = false;
    bool loaded = false;
    // Answers of the screen that come after the service is gone are dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace platform

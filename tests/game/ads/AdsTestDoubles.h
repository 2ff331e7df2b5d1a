#pragma once

#include <string>
#include <vector>

#include "game/ads/IWaitingAdsWindow.h"
#include "platform/ads/IAdMediationService.h"

namespace game::testing {

// A mediation service the test drives: it records what was asked and raises what the test
// tells it to.
class FakeMediation final : public platform::IAdMediationService {
public:
    struct Show {
        RequestId request;
        std::string placement;
    };

    bool Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) override {
        initializedWith = appKey;
        units = adUnits;
        return starts;
    }
    void ShowRewardedVideo(RequestId request, const std::string& placement) override {
        shows.push_back({request, placement});
    }
    void OnPause(bool paused) override { pauses.push_back(paused); }

    // The video of the latest request watched to its end, then closed.
    void WatchLatest() {
        RewardedVideoRewarded(shows.back().request, shows.back().placement);
        RewardedVideoClosed(shows.back().request);
    }

    bool starts = true;
    std::string initializedWith;
    std::vector<std::string> units;
    std::vector<Show> shows;
    std::vector<bool> pauses;
};

// Counts how the waiting window was opened and closed.
class RecordingWaitingWindow final : public IWaitingAdsWindow {
public:
    void ShowWaitingAdsWindow(const WaitingAdsWindowModel& model) override {
        ++shown;
        open = true;
        closeButtonDelay = model.ShowCloseButtonDelay;
    }
    void CloseWaitingAdsWindow() override { open = false; }

    int shown = 0;
    bool open = false;
    float closeButtonDelay = 0;
};

}  // namespace game::testing

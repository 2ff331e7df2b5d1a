#pragma once

#include <string>
#include <string_view>

#include "engine/core/Subscription.h"
#include "game/ads/IAdsController.h"
#include "game/core/IUpdatable.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpanNotifyProperty.h"
#include "platform/ads/IAdMediationService.h"

namespace game {

class ITimeProvider;
class IWaitingAdsWindow;

// The single gate to rewarded videos. A request stores its two callbacks (replacing those of an
// earlier request), covers the screen with the waiting window and asks the mediation service for
// a video of its placement. Only reports that name the pending request and its placement reach
// its callbacks: a reward reported for another placement or for a replaced request grants
// nothing. Without a working service no request counts as watched, except in a development run,
// where every request counts as watched at once (and the log says so).
class AdsController final : public IAdsController, public IUpdatable {
public:
    // `service` none: there is no advertisement service on this device.
    AdsController(const ITimeProvider& timeProvider, IWaitingAdsWindow& waitingWindow,
                  platform::IAdMediationService* service, bool developmentRun);
    ~AdsController() override;

    // Starts the mediation service with the application key and the rewarded-video unit.
    void Initialize(const std::string& appKey);
    // Whether videos can come: the service started (or a development run stands in for one).
    bool HasService() const { return serviceStarted; }

    const INotifyPropertyReadOnly<bool>& RewardedVideoAvailability() const override {
        return rewardedVideoAvailability;
    }
    const INotifyPropertyReadOnly<TimeSpan>& RewardedVideoAvailabilityTime() const override {
        return rewardedVideoAvailabilityTime;
    }

    void ShowInterstitionAds(Callback rewarded, Callback closed) override;
    void ShowChestAds(Callback rewarded, Callback closed) override;
    void ShowX2Ads(Callback rewarded, Callback closed) override;
    void ShowX4Ads(Callback rewarded, Callback closed) override;
    void ShowRouletteAds(Callback rewarded, Callback closed) override;
    void ShowBonusEvolutionAds(Callback rewarded, Callback closed) override;
    void ShowStoreAds(Callback rewarded, Callback closed) override;
    void ShowPiggyBankAds(Callback rewarded, Callback closed) override;
    void ShowCreatureAds(Callback rewarded, Callback closed) override;
    void ShowMissionAds(Callback rewarded, Callback closed) override;

    void ShowAds(std::string_view placementName, Callback rewarded, Callback closed);
    // The cool-down of the advertisement buttons, from the last request.
    void UpdateProcess() override;
    // The application was paused (true) or resumed (false).
    void Pause(bool isPaused);

private:
    using RequestId = platform::IAdMediationService::RequestId;

    void RewardedVideoAvailabilityChangedHandler(bool available);
    void RewardedVideoRewardedHandler(RequestId request, const std::string& placement);
    void RewardedVideoClosedHandler(RequestId request);
    void AnswerWithoutService(std::string_view placementName);

    // Collaborators
    const ITimeProvider& timeProvider;
    IWaitingAdsWindow& waitingWindow;
    platform::IAdMediationService* service;
    bool developmentRun;
    bool serviceStarted = false;
    engine::Subscription availabilityChanged;
    engine::Subscription rewardedVideoRewarded;
    engine::Subscription rewardedVideoClosed;

    // What the buttons show
    BoolNotifyProperty rewardedVideoAvailability;
    TimeSpanNotifyProperty rewardedVideoAvailabilityTime;
    DateTime lastShowRewardedVideoTime = DateTime::MinValue();

    // The pending request
    RequestId lastRequest = 0;
    RequestId pendingRequest = 0;  // 0: none
    std::string pendingPlacement;
    Callback rewardedVideoAdRewarded;
    Callback rewardedVideoAdClosed;
    bool waitingWindowShown = false;
};

}  // namespace game

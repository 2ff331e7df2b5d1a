/*
 * Tracks rewarded-video requests by a running number. Initialize settles whether a mediation
 * service is in use; after that the placement methods all go through ShowAds, which hands the
 * request to the service or answers it on the spot. Reward and close reports are matched against
 * the pending number before a callback runs. Separately, UpdateProcess turns the time of the last
 * request into the cool-down left.
 */
#include "game/ads/AdsController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/ads/AdsConstants.h"
#include "game/ads/IWaitingAdsWindow.h"
#include "game/core/ITimeProvider.h"

namespace game {

AdsController::AdsController(const ITimeProvider& timeProvider, IWaitingAdsWindow& waitingWindow,
                             platform::IAdMediationService* service, bool developmentRun)
    : timeProvider(timeProvider),
      waitingWindow(waitingWindow),
      service(service),
      developmentRun(developmentRun) {}

AdsController::~AdsController() = default;

void AdsController::Initialize(const std::string& appKey) {
    if (service != nullptr) {
        // Subscribing comes before the start, so reports raised while the service is starting are
        // received too.
        availabilityChanged = service->RewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { RewardedVideoAvailabilityChangedHandler(available); });
        rewardedVideoRewarded = service->RewardedVideoRewarded.Subscribe(
            [this](RequestId request, const std::string& placement) {
                RewardedVideoRewardedHandler(request, placement);
            });
        rewardedVideoClosed = service->RewardedVideoClosed.Subscribe(
            [this](RequestId request) { RewardedVideoClosedHandler(request); });
        serviceStarted =
            service->Initialize(appKey, {platform::IAdMediationService::RewardedVideoAdUnit});
    }
    // Passed both without a service and after a failed start; dropping the subscriptions keeps a
    // service that did not start from changing the availability or reaching the callbacks.
    if (serviceStarted) return;
    availabilityChanged.Reset();
    rewardedVideoRewarded.Reset();
    rewardedVideoClosed.Reset();
    if (developmentRun) {
        spdlog::info(
            "No advertisement service in this development run: every video counts as "
            "watched");
        // Set by hand, since no service will report availability here.
        rewardedVideoAvailability.SetValue(true);
    } else {
        spdlog::warn("No advertisement service: rewarded videos are not offered");
    }
}

void AdsController::ShowInterstitionAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Interstition, std::move(rewarded), std::move(closed));
}
void AdsController::ShowChestAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Chest, std::move(rewarded), std::move(closed));
}
void AdsController::ShowX2Ads(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::X2, std::move(rewarded), std::move(closed));
}
void AdsController::ShowX4Ads(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::X4, std::move(rewarded), std::move(closed));
}
void AdsController::ShowRouletteAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Roulette, std::move(rewarded), std::move(closed));
}
void AdsController::ShowBonusEvolutionAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::BonusEvolution, std::move(rewarded), std::move(closed));
}
void AdsController::ShowStoreAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Store, std::move(rewarded), std::move(closed));
}
void AdsController::ShowPiggyBankAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::PiggyBank, std::move(rewarded), std::move(closed));
}
void AdsController::ShowCreatureAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Creature, std::move(rewarded), std::move(closed));
}
void AdsController::ShowMissionAds(Callback rewarded, Callback closed) {
    ShowAds(Constants::Ads::Mission, std::move(rewarded), std::move(closed));
}

void AdsController::ShowAds(std::string_view placementName, Callback rewarded, Callback closed) {
    // Incrementing first makes the first request 1, which keeps 0 free to mean none.
    pendingRequest = ++lastRequest;
    pendingPlacement = std::string(placementName);
    rewardedVideoAdRewarded = std::move(rewarded);
    rewardedVideoAdClosed = std::move(closed);
    // Recorded before the service check, so the cool-down also runs after requests answered
    // without a service.
    lastShowRewardedVideoTime = timeProvider.Time();
    if (!serviceStarted) {
        AnswerWithoutService(placementName);
        return;
    }
    // The window is opened and marked as shown before the service is asked, so a close reported
    // from within that call still finds a window to close.
    waitingWindow.ShowWaitingAdsWindow(
        {.ShowCloseButtonDelay = Constants::Ads::ShowCloseButtonDelay});
    waitingWindowShown = true;
    service->ShowRewardedVideo(pendingRequest, pendingPlacement);
}

void AdsController::AnswerWithoutService(std::string_view placementName) {
    // The callbacks move to locals and the pending state is cleared before either runs, so a
    // callback may start a new request without having its data wiped here.
    Callback rewarded = std::move(rewardedVideoAdRewarded);
    Callback closed = std::move(rewardedVideoAdClosed);
    rewardedVideoAdRewarded = nullptr;
    rewardedVideoAdClosed = nullptr;
    pendingRequest = 0;
    if (developmentRun) {
        spdlog::info(
            "Development run without an advertisement service: the '{}' video counts "
            "as watched",
            placementName);
        if (rewarded) rewarded();
    } else {
        spdlog::warn("No advertisement service: the '{}' video cannot be shown", placementName);
    }
    // Runs whether or not a reward was given, so the requester learns in both cases that the
    // request is over.
    if (closed) closed();
}

void AdsController::RewardedVideoAvailabilityChangedHandler(bool available) {
    rewardedVideoAvailability.SetValue(available);
}

void AdsController::RewardedVideoRewardedHandler(RequestId request, const std::string& placement) {
    // If request 1 for "chest" is replaced by request 2 for "x2", a late reward carrying number 1
    // is dropped here.
    if (request != pendingRequest || placement != pendingPlacement) {
        spdlog::warn("A video reward for '{}' belongs to no pending request; nothing is granted",
                     placement);
        return;
    }
    // Emptied before the call, so a second reward report for the same request grants nothing.
    Callback rewarded = std::move(rewardedVideoAdRewarded);
    rewardedVideoAdRewarded = nullptr;
    if (rewarded) rewarded();
}

void AdsController::RewardedVideoClosedHandler(RequestId request) {
    // Returning here leaves the waiting window up, because it now belongs to the newer request.
    if (request != pendingRequest) {
        spdlog::info("The video of a replaced request closed");
        return;
    }
    // The flag limits this to one closing per showing, even if the close is reported twice.
    if (waitingWindowShown) {
        waitingWindowShown = false;
        waitingWindow.CloseWaitingAdsWindow();
    }
    // The reward may still be reported after the closing; it stays until the next request.
    Callback closed = std::move(rewardedVideoAdClosed);
    // The pending number and placement are kept, since the reward handler needs them to match a
    // late report.
    rewardedVideoAdClosed = nullptr;
    if (closed) closed();
}

void AdsController::UpdateProcess() {
    // Division drops the fraction: 3.9 seconds after a request counts as 3, which leaves 7 of the
    // 10.
    const std::int64_t secondsSince =
        (timeProvider.Time() - lastShowRewardedVideoTime).Ticks() / TimeSpan::TicksPerSecond;
    // Before any request the last time is the minimum date, so the huge difference clamps to 0 and
    // there is no initial wait. If the clock moves back, the upper bound keeps the wait at 10
    // seconds.
    const std::int64_t left = std::clamp<std::int64_t>(Constants::Ads::Interval - secondsSince, 0,
                                                       Constants::Ads::Interval);
    rewardedVideoAvailabilityTime.SetValue(TimeSpan::FromSeconds(left));
}

void AdsController::Pause(bool isPaused) {
    // A service that failed to start is not told about pauses.
    if (service != nullptr && serviceStarted) service->OnPause(isPaused);
}

}  // namespace game

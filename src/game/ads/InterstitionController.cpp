/*
 * Gates unrequested advertisements behind a chain of checks and restarts the interval clock with
 * each request. TryShowInterstition is the one entry, called directly or by the events handed to
 * TryShowAfter. A video watched to its reward comes back through InterstitionRewarded, which opens
 * the reward window on the planet current at that moment. The universe and the reward window are
 * set later, so both may still be null.
 */
#include "game/ads/InterstitionController.h"

#include <spdlog/spdlog.h>

#include "game/ads/IAdsController.h"
#include "game/ads/IInterstitionRewardWindow.h"
#include "game/core/ITimeProvider.h"
#include "game/data/InterstitionData.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/PlanetController.h"

namespace game {

// Starting the clock at construction makes the first interstitial wait a full interval too.
InterstitionController::InterstitionController(const InterstitionData& interstitionData,
                                               IAdsController& adsController,
                                               const ITimeProvider& timeProvider,
                                               std::function<bool()> hasDialogWindows)
    : interstitionData(interstitionData),
      adsController(adsController),
      timeProvider(timeProvider),
      hasDialogWindows(std::move(hasDialogWindows)),
      lastInterstitionShowTime(timeProvider.Time()) {}

InterstitionController::~InterstitionController() = default;

void InterstitionController::TryShowInterstition() {
    if (disableAds || (hasDialogWindows && hasDialogWindows())) return;
    // With an interval of 3 minutes and the last request 1 minute ago, 2 minutes are left and
    // nothing is shown; at exactly zero the request may go out.
    if (NextInterstitionTimeLeft() > TimeSpan::Zero()) return;
    if (universeController == nullptr) return;
    // The index is one below the level it is compared with: for a required level of 5, index 3
    // gives 4 and stops here, while index 4 passes.
    if (universeController->CurrentPlanet().GetMaxOpenedUnitIndex() + 1 <
        interstitionData.UnitLevelRequired())
        return;
    spdlog::info("Interstitial advertisement requested");
    // The interval restarts at the request, so one that brings no reward uses it up as well.
    lastInterstitionShowTime = timeProvider.Time();
    adsController.ShowInterstitionAds([this] { InterstitionRewarded(); }, nullptr);
}

void InterstitionController::InterstitionRewarded() {
    if (rewardWindow == nullptr || universeController == nullptr) {
        spdlog::warn("An interstitial was watched but there is no reward window to open");
        return;
    }
    rewardWindow->ShowInterstitionRewardWindow(universeController->CurrentPlanet(),
                                               interstitionData.PossibleRewards());
}

void InterstitionController::ResetInterstitionInterval() {
    lastInterstitionShowTime = timeProvider.Time();
}

TimeSpan InterstitionController::NextInterstitionTimeLeft() const {
    // Turns negative once the interval has passed.
    return interstitionData.Interval() - (timeProvider.Time() - lastInterstitionShowTime);
}

// Only true reaches the switch; false changes this controller's flag alone.
void InterstitionController::SetDisableAds(bool value) {
    disableAds = value;
    if (value && advertisementsSwitch != nullptr) advertisementsSwitch->TurnOff();
}

void InterstitionController::FollowAdvertisementsSwitch(AdvertisementsSwitch& follow) {
    advertisementsSwitch = &follow;
    // The current value is read first because the subscription is there for later changes.
    disableAds = follow.DisableAds().Value();
    disableAdsChanged = follow.DisableAds().SubscribeOnValueChanged(
        [this](const bool& value) { disableAds = value; });
}

void InterstitionController::TryShowAfter(engine::Event<>& closed) {
    windowsClosed.push_back(closed.Subscribe([this] { TryShowInterstition(); }));
}

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/ads/IInterstitionController.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpan.h"
#include "game/world/IInterstitionOffer.h"

namespace game {

class AdvertisementsSwitch;
class IAdsController;
class IInterstitionRewardWindow;
class IPlanetProvider;
class ITimeProvider;
class InterstitionData;

// Shows the interstitial: an advertisement the player did not ask for, offered after some
// dialogs close, the roulette closes or the era is switched. At most one per authored interval
// (the clock starts when the game starts, at every request and when the authored creature level
// is first reached), never while a dialog is open, never before the selected planet reaches that
// level and never once advertisements are disabled. Watching one to its end opens the
// interstitial reward window on the selected planet.
class InterstitionController final : public IInterstitionController, public IInterstitionOffer {
public:
    // `hasDialogWindows` answers whether any dialog window is open.
    InterstitionController(const InterstitionData& interstitionData, IAdsController& adsController,
                           const ITimeProvider& timeProvider,
                           std::function<bool()> hasDialogWindows);
    ~InterstitionController() override;

    void TryShowInterstition() override;
    void ResetInterstitionInterval() override;
    void ResetInterval() override { ResetInterstitionInterval(); }
    bool DisableAds() const override { return disableAds; }
    // True also turns the store's advertisements switch off, so both agree.
    void SetDisableAds(bool value) override;
    TimeSpan NextInterstitionTimeLeft() const;

    // The selected planet, once the universe is built; no interstitial before.
    void SetUniverseController(IPlanetProvider* universe) { universeController = universe; }
    // The window that hands out the reward; without one a watched interstitial rewards nothing.
    void SetInterstitionRewardWindow(IInterstitionRewardWindow* window) { rewardWindow = window; }
    // DisableAds follows the store's rule from now on (its value at start and every change).
    void FollowAdvertisementsSwitch(AdvertisementsSwitch& advertisementsSwitch);
    // Tries to show one every time `closed` is raised (the roulette window closing).
    void TryShowAfter(engine::Event<>& closed);

private:
    void InterstitionRewarded();

    const InterstitionData& interstitionData;
    IAdsController& adsController;
    const ITimeProvider& timeProvider;
    std::function<bool()> hasDialogWindows;
    IPlanetProvider* universeController = nullptr;
    IInterstitionRewardWindow* rewardWindow = nullptr;
    AdvertisementsSwitch* advertisementsSwitch = nullptr;
    engine::Subscription disableAdsChanged;
    std::vector<engine::Subscription> windowsClosed;
    DateTime lastInterstitionShowTime;
    bool disableAds = false;
};

}  // namespace game

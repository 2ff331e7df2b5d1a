#pragma once

#include <functional>

#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// The gate to rewarded videos as the windows that offer one see it: whether a video is ready,
// how long the buttons wait after a request, and one request per placement. `rewarded` runs
// when the video was watched to its reward, `closed` when it closed; either may be empty. A
// new request replaces the callbacks of one still pending.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    virtual const INotifyPropertyReadOnly<bool>& RewardedVideoAvailability() const = 0;
    virtual const INotifyPropertyReadOnly<TimeSpan>& RewardedVideoAvailabilityTime() const = 0;

    using Callback = std::function<void()>;
    virtual void ShowInterstitionAds(Callback rewarded, Callback closed) = 0;  // "interstition"
    virtual void ShowChestAds(Callback rewarded, Callback closed) = 0;         // "chest"
    virtual void ShowX2Ads(Callback rewarded, Callback closed) = 0;            // "x2"
    virtual void ShowX4Ads(Callback rewarded, Callback closed) = 0;            // "x4"
    virtual void ShowRouletteAds(Callback rewarded, Callback closed) = 0;      // "roulette"
    virtual void ShowBonusEvolutionAds(Callback rewarded,
                                       Callback closed) = 0;                // "bonus_evolution"
    virtual void ShowStoreAds(Callback rewarded, Callback closed) = 0;      // "store"
    virtual void ShowPiggyBankAds(Callback rewarded, Callback closed) = 0;  // "moneybox"
    virtual void ShowCreatureAds(Callback rewarded, Callback closed) = 0;   // "unit"
    virtual void ShowMissionAds(Callback rewarded, Callback closed) = 0;    // "missions"
};

}  // namespace game

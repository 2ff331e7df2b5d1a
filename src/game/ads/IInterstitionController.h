#pragma once

namespace game {

// Decides when an unrequested advertisement (the interstitial) is shown: at most once per
// authored interval, never while a dialog is open, never before the authored creature level and
// never once advertisements are disabled.
class IInterstitionController {
public:
    virtual ~IInterstitionController() = default;

    // Shows an interstitial now if the rules allow it.
    virtual void TryShowInterstition() = 0;
    // The interval between interstitials starts again now.
    virtual void ResetInterstitionInterval() = 0;
    virtual bool DisableAds() const = 0;
    virtual void SetDisableAds(bool disableAds) = 0;
};

}  // namespace game

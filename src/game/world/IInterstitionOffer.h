#pragma once

namespace game {

// What the world needs of the advertisements: whether they are off for this player, and a
// chance to show an interstitial after an era switch.
class IInterstitionOffer {
public:
    virtual ~IInterstitionOffer() = default;

    virtual bool DisableAds() const = 0;
    virtual void TryShowInterstition() = 0;
    // Starts the interval between interstitials again (a creature level was reached).
    virtual void ResetInterval() = 0;
};

}  // namespace game

#pragma once

namespace platform {
class IAdMediationService;
}  // namespace platform

namespace game {

class AdVideoWindowController;
class AdsController;
class IAdsController;
class InterstitionController;
class RewardWindows;
class StoreRewardedVideos;
class WaitingAdsWindowController;

// What the start-up made of this folder: the advertisement gate, its windows, the
// interstitials and the reward windows. Plain handles; the start-up's ownership stack owns the
// objects (see docs/StartUp.md).
struct AdsHandles {
    // Advertisements: the waiting window, the desktop mediation and its stand-in video screen,
    // the gate to rewarded videos (`adsController`, what the windows hold), the store windows'
    // way to it and the interstitials.
    WaitingAdsWindowController* waitingAdsWindowController = nullptr;
    AdVideoWindowController* adVideoWindowController = nullptr;
    platform::IAdMediationService* adMediationService = nullptr;
    AdsController* ownAdsController = nullptr;  // the gate itself, for its pause
    IAdsController* adsController = nullptr;
    StoreRewardedVideos* storeRewardedVideos = nullptr;
    InterstitionController* interstitionController = nullptr;
    // The flying chest, its preview, the interstitial's gift and the bonus evolution offer;
    // the interstitials open their gift through it (an IInterstitionRewardWindow).
    RewardWindows* rewardWindows = nullptr;
};

}  // namespace game

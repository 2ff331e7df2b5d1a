#pragma once

namespace game {

struct StartUpContext;

// Makes the advertisements: the waiting window, the desktop ad mediation with its stand-in
// video screen, the ads controller (started with the application key, stepped every frame) and
// the interstitial controller, through which the world offers interstitials. Needs the time
// provider, the window facade and the input controller's cancel stack.
void CreateAds(StartUpContext& context);
// The interstitials follow the store's advertisements rule. Needs CreatePurchaseGrants.
void FollowAdvertisementsSwitch(StartUpContext& context);
// The store windows' video entries ask the ads controller. Needs OpenStoreWindows.
void OfferStoreVideos(StartUpContext& context);
// The interstitial controller reads the selected planet. Needs CreateUniverse.
void ConnectAdsToUniverse(StartUpContext& context);
// The interval between interstitials starts once the clock has caught up with the world time.
// Needs CatchUpWithWorldTime.
void RestartInterstitionInterval(StartUpContext& context);
// Interstitials after the player closes the market, VIP, settings, upgrades, creatures shop or
// catalog (close button or back key) and after the roulette closes; the creatures shop's video
// button. Needs those windows.
void OfferInterstitionsAfterDialogs(StartUpContext& context);
// Forwards a pause (true) or resume (false) to the mediation; a resume restarts the interval.
void PauseAds(StartUpContext& context, bool paused);

}  // namespace game

#pragma once

namespace game {

struct StartUpContext;

// Makes the reward windows and hands the world its chest and bonus evolution windows. Needs the
// window facade, the input controller's cancel stack, the database and the balances; before
// CreateUniverse.
void OpenRewardWindows(StartUpContext& context);

// Connects the reward windows to the universe (where rewards are credited) and to the
// advertisements (context.ads.adsController, may be none), and has the interstitials open their
// gift here. After CreateUniverse and CreateAds.
void ConnectRewardWindows(StartUpContext& context);

}  // namespace game

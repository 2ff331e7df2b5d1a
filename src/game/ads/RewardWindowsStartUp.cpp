/*
 * Wires the reward windows into the start-up context in two steps, since they are needed before
 * the universe exists but credit rewards to it. The first step makes the object and publishes its
 * address to the GUI controller and the world's window table; the second uses that same address to
 * connect the universe and the advertisements.
 */
#include "game/ads/RewardWindowsStartUp.h"

#include "game/ads/BonusEvolutionWindowController.h"
#include "game/ads/InterstitionController.h"
#include "game/ads/RewardWindows.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/services/AudioManager.h"
#include "game/world/UniverseController.h"

namespace game {

void OpenRewardWindows(StartUpContext& context) {
    const Database& database = *context.database;
    // The context's owned store keeps the object, and the other places hold plain pointers or
    // references to it.
    context.ads.rewardWindows = &context.owned.Make<RewardWindows>(RewardWindows::Services{
        .guiController = *context.gui.guiController,
        .cancelStack = context.level.inputController->CancelStack(),
        .currencyDatas = database.CurrencyDatas(),
        .boostersData = database.BoostersData(),
        .unitsData = database.UnitsData(),
        .currencyController = *context.economy.currencyController,
        .random = context.SharedRandom(),
        .audioManager = context.services.audioManager,
    });
    context.gui.guiController->SetRewardWindows(context.ads.rewardWindows);
    context.world.worldWindows.chest = context.ads.rewardWindows;
    context.world.worldWindows.bonusEvolution = &context.ads.rewardWindows->BonusEvolution();
}

void ConnectRewardWindows(StartUpContext& context) {
    // Dereferences the universe controller and the pointer set by OpenRewardWindows, so both must
    // be in place by now. The advertisements' controller is passed on as a pointer and may be
    // null.
    context.ads.rewardWindows->ConnectWorld(*context.world.universeController);
    context.ads.rewardWindows->SetAdsController(context.ads.adsController);
    // A watched interstitial's gift opens here.
    if (context.ads.interstitionController != nullptr)
        context.ads.interstitionController->SetInterstitionRewardWindow(context.ads.rewardWindows);
}

}  // namespace game

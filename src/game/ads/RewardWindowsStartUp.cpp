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
    context.rewardWindows = &context.owned.Make<RewardWindows>(RewardWindows::Services{
        .guiController = *context.guiController,
        .cancelStack = context.inputController->CancelStack(),
        .currencyDatas = database.CurrencyDatas(),
        .boostersData = database.BoostersData(),
        .unitsData = database.UnitsData(),
        .currencyController = *context.currencyController,
        .random = context.SharedRandom(),
        .audioManager = context.audioManager,
    });
    context.guiController->SetRewardWindows(context.rewardWindows);
    context.worldWindows.chest = context.rewardWindows;
    context.worldWindows.bonusEvolution = &context.rewardWindows->BonusEvolution();
}

void ConnectRewardWindows(StartUpContext& context) {
    context.rewardWindows->ConnectWorld(*context.universeController);
    context.rewardWindows->SetAdsController(context.adsController);
    // A watched interstitial's gift opens here.
    if (context.interstitionController != nullptr)
        context.interstitionController->SetInterstitionRewardWindow(context.rewardWindows);
}

}  // namespace game

#pragma once

#include "game/data/CombineCreaturesRewardUpgradeData.h"
#include "game/economy/ICurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/states/ICombineCreaturesRewardUpgradeCountProvider.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/UpgradeState.h"

namespace game {

// What the merge-count reward of one planet works on: the planet's upgrade record and saved
// level, the saved merge count, the reward, and where to pay and save it. All empty when no
// model is loaded; nothing is owned.
struct CombineCreaturesRewardModel {
    ICurrencyController* CurrencyController = nullptr;
    const game::CombineCreaturesRewardUpgradeData* CombineCreaturesRewardUpgradeData = nullptr;
    const UpgradeState* CombineCreaturesRewardUpgradeState = nullptr;
    ICombineCreaturesRewardUpgradeCountProvider* CombineCreaturesRewardUpgradeCountProvider =
        nullptr;
    IGameStatesSaver* GameStatesSaver = nullptr;
    CurrencyValue Reward;
};

}  // namespace game

#pragma once

namespace game {

class CombineCreaturesRewardUpgradeData;
class EggCreatureLevelUpgradeData;
class EggTimerUpgradeData;
class ICurrencyController;
class IGameStatesSaver;
class PiggyBankUpgradeData;
class UpgradeState;

// The four upgrades of the selected planet with their saved levels, what the egg timer and
// the egg creature are before their first level, and what pays and saves a bought level.
struct UpgradesWindowModel {
    const game::EggTimerUpgradeData* EggTimerUpgradeData = nullptr;
    UpgradeState* EggTimerUpgradeState = nullptr;
    int DefaulTimerValue = 0;
    const game::CombineCreaturesRewardUpgradeData* CombineCreaturesRewardUpgradeData = nullptr;
    UpgradeState* CombineCreaturesRewardUpgradeState = nullptr;
    const game::EggCreatureLevelUpgradeData* EggCreatureLevelUpgradeData = nullptr;
    UpgradeState* EggCreatureLevelUpgradeState = nullptr;
    int DefaultCreatureLevelValue = 0;
    const game::PiggyBankUpgradeData* PiggyBankUpgradeData = nullptr;
    UpgradeState* PiggyBankState = nullptr;
    ICurrencyController* CurrencyController = nullptr;
    IGameStatesSaver* GameStatesSaver = nullptr;
    int UnitMaxOpenedIndex = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "game/data/IUpgradeDatasProvider.h"
#include "game/foundation/BigInteger.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// One planet: its era chain's start, its price and economy multipliers, the creature levels at
// which the era panel's buttons appear, and its four upgrades.
class PlanetData final : public IUpgradeDatasProvider {
public:
    // The creature levels (global index + 1) from which the era panel shows each button.
    struct ButtonLevels {
        int Creatures = 0;
        int Upgrades = 0;
        int Market = 0;
        int Map = 0;
    };

    // The planet's four upgrades and the egg interval used before the first egg-timer level.
    struct Upgrades {
        game::EggTimerUpgradeData EggTimer;
        int DefaultEggTimerInterval = 10;
        game::CombineCreaturesRewardUpgradeData CombineCreaturesReward;
        game::EggCreatureLevelUpgradeData EggCreatureLevel;
        game::PiggyBankUpgradeData PiggyBank;
    };

    PlanetData(std::string id, std::string name, float positionFactor, std::string startEraId,
               std::string icon, CurrencyValue price, BigInteger unitPriceModificator,
               BigInteger unitIncomeModificator, int tapModificatorRate,
               float unitBuyPriceIncreaseModificator, ButtonLevels buttonLevels, Upgrades upgrades);

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }  // localization key
    // Where the universe map places the planet, along the map.
    float PositionFactor() const { return positionFactor; }
    const std::string& StartEraId() const { return startEraId; }
    const std::string& Icon() const { return icon; }      // sprite name
    const CurrencyValue& Price() const { return price; }  // always "Soft"
    const BigInteger& UnitPriceModificator() const { return unitPriceModificator; }
    const BigInteger& UnitIncomeModificator() const { return unitIncomeModificator; }
    int TapModificatorRate() const { return tapModificatorRate; }
    float UnitBuyPriceIncreaseModificator() const { return unitBuyPriceIncreaseModificator; }
    int CreaturesButtonUnitLevelRequired() const { return buttonLevels.Creatures; }
    int UpgradesButtonUnitLevelRequired() const { return buttonLevels.Upgrades; }
    int MarketButtonUnitLevelRequired() const { return buttonLevels.Market; }
    int MapButtonUnitLevelRequired() const { return buttonLevels.Map; }

    const game::EggTimerUpgradeData& EggTimerUpgradeData() const override {
        return upgrades.EggTimer;
    }
    int DefaultEggTimerInterval() const override { return upgrades.DefaultEggTimerInterval; }
    const game::CombineCreaturesRewardUpgradeData& CombineCreaturesRewardUpgradeData()
        const override {
        return upgrades.CombineCreaturesReward;
    }
    const CurrencyValue& CombineCreaturesReward() const override { return combineCreaturesReward; }
    const game::EggCreatureLevelUpgradeData& EggCreatureLevelUpgradeData() const override {
        return upgrades.EggCreatureLevel;
    }
    const game::PiggyBankUpgradeData& PiggyBankUpgradeData() const override {
        return upgrades.PiggyBank;
    }

private:
    std::string id;
    std::string name;
    float positionFactor;
    std::string startEraId;
    std::string icon;
    CurrencyValue price;
    BigInteger unitPriceModificator;
    BigInteger unitIncomeModificator;
    int tapModificatorRate;
    float unitBuyPriceIncreaseModificator;
    ButtonLevels buttonLevels;
    Upgrades upgrades;
    CurrencyValue combineCreaturesReward;
};

}  // namespace game

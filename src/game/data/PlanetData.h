#pragma once

#include <string>

#include "game/data/IUpgradeDatasProvider.h"
#include "game/foundation/BigInteger.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// The creature levels (global index + 1) from which the era panel shows each button.
struct PlanetButtonLevels {
    int Creatures = 0;
    int Upgrades = 0;
    int Market = 0;
    int Map = 0;
};

// A planet's four upgrades and the egg interval used before the first egg-timer level.
struct PlanetUpgrades {
    game::EggTimerUpgradeData EggTimer;
    int DefaultEggTimerInterval = 10;
    game::CombineCreaturesRewardUpgradeData CombineCreaturesReward;
    game::EggCreatureLevelUpgradeData EggCreatureLevel;
    game::PiggyBankUpgradeData PiggyBank;
};

// The fields of a planet, named where the planet is made: PlanetData(PlanetDef{.id = ...}).
struct PlanetDef {
    std::string id;
    std::string name;  // localization key
    float positionFactor = 0;
    std::string startEraId;
    std::string icon;     // sprite name
    CurrencyValue price;  // always "Soft"
    BigInteger unitPriceModificator;
    BigInteger unitIncomeModificator;
    int tapModificatorRate = 0;
    float unitBuyPriceIncreaseModificator = 0;
    PlanetButtonLevels buttonLevels;
    PlanetUpgrades upgrades;
};

// One planet: its era chain's start, its price and economy multipliers, the creature levels at
// which the era panel's buttons appear, and its four upgrades.
class PlanetData final : public IUpgradeDatasProvider {
public:
    using ButtonLevels = PlanetButtonLevels;
    using Upgrades = PlanetUpgrades;

    explicit PlanetData(PlanetDef definition) : fields(std::move(definition)) {}

    const std::string& Id() const { return fields.id; }
    const std::string& Name() const { return fields.name; }  // localization key
    // Where the universe map places the planet, along the map.
    float PositionFactor() const { return fields.positionFactor; }
    const std::string& StartEraId() const { return fields.startEraId; }
    const std::string& Icon() const { return fields.icon; }      // sprite name
    const CurrencyValue& Price() const { return fields.price; }  // always "Soft"
    const BigInteger& UnitPriceModificator() const { return fields.unitPriceModificator; }
    const BigInteger& UnitIncomeModificator() const { return fields.unitIncomeModificator; }
    int TapModificatorRate() const { return fields.tapModificatorRate; }
    float UnitBuyPriceIncreaseModificator() const { return fields.unitBuyPriceIncreaseModificator; }
    int CreaturesButtonUnitLevelRequired() const { return fields.buttonLevels.Creatures; }
    int UpgradesButtonUnitLevelRequired() const { return fields.buttonLevels.Upgrades; }
    int MarketButtonUnitLevelRequired() const { return fields.buttonLevels.Market; }
    int MapButtonUnitLevelRequired() const { return fields.buttonLevels.Map; }

    const game::EggTimerUpgradeData& EggTimerUpgradeData() const override {
        return fields.upgrades.EggTimer;
    }
    int DefaultEggTimerInterval() const override { return fields.upgrades.DefaultEggTimerInterval; }
    const game::CombineCreaturesRewardUpgradeData& CombineCreaturesRewardUpgradeData()
        const override {
        return fields.upgrades.CombineCreaturesReward;
    }
    const CurrencyValue& CombineCreaturesReward() const override { return combineCreaturesReward; }
    const game::EggCreatureLevelUpgradeData& EggCreatureLevelUpgradeData() const override {
        return fields.upgrades.EggCreatureLevel;
    }
    const game::PiggyBankUpgradeData& PiggyBankUpgradeData() const override {
        return fields.upgrades.PiggyBank;
    }

private:
    PlanetDef fields;
    CurrencyValue combineCreaturesReward{"Hard", BigInteger(1)};
};

}  // namespace game

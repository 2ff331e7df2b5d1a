#pragma once

namespace game {

class EggCreatureLevelUpgradeData;
class ICurrencyController;
class IFieldFeedback;
class IGameStatesSaver;
class ISpawnCoordinateProvider;
class ITimeProvider;
class IUnitAIFactory;
class IUnitPriceProvider;
class UnitsData;
class UpgradeState;

// The collaborators every era of a planet shares; the planet fills it once.
struct EraControllerContext {
    const UnitsData& unitsData;
    IGameStatesSaver& gameStatesSaver;
    const ITimeProvider& timeProvider;
    ICurrencyController& currencyController;
    const EggCreatureLevelUpgradeData& eggCreatureLevelUpgradeData;
    const UpgradeState& eggCreatureLevelUpgradeState;
    const IUnitPriceProvider& priceProvider;
    ISpawnCoordinateProvider& spawnCoordinateProvider;
    IUnitAIFactory* unitAIFactory = nullptr;  // none: creatures do not wander
    IFieldFeedback* feedback = nullptr;       // none: the field is silent
};

}  // namespace game

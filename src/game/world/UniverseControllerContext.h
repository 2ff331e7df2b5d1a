#pragma once

#include "game/world/WorldWindows.h"

namespace game {

class CurrencyController;
class Database;
class IGameStatesProviderReadOnly;
class ISpawnCoordinateProvider;
class ITimeProvider;
class IUnitAIFactory;
class IVipStateReadOnly;
class IWorldTutorial;
class Random;

// What the universe is built on; the main component fills it after the game states are loaded.
struct UniverseControllerContext {
    const Database& database;
    IGameStatesProviderReadOnly& gameStatesProvider;
    const ITimeProvider& timeProvider;
    CurrencyController& currencyController;
    const IVipStateReadOnly& vipController;
    ISpawnCoordinateProvider& spawnCoordinateProvider;
    Random& random;
    WorldWindows windows;
    IUnitAIFactory* unitAIFactory = nullptr;
    IWorldTutorial* tutorial = nullptr;  // none: nothing is taught
};

}  // namespace game

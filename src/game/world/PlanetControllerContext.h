/*
 * Gathers the services a planet controller works with into one constructor argument. The struct
 * owns nothing its references and pointers name, so those objects must outlive every copy of it.
 */
#pragma once

#include "game/world/WorldWindows.h"

namespace game {

class ErasData;
class FlyingChestData;
class IBoosterControllersProvider;
class ICurrencyController;
class IEraAvailability;
class IFlyingChestStates;
class IGameStatesSaver;
class ISpawnCoordinateProvider;
class ITimeProvider;
class IUnitAIFactory;
class IVipStateReadOnly;
class IWorldTutorial;
class Random;
class UnitsData;

// The collaborators every planet of the universe shares; the universe fills it once.
struct PlanetControllerContext {
    // Reference members must be bound when the struct is initialized and cannot be reseated, so a
    // context cannot be assigned over.
    const ErasData& erasData;
    const UnitsData& unitsData;
    const FlyingChestData& flyingChestData;
    IGameStatesSaver& gameStatesSaver;
    const ITimeProvider& timeProvider;
    ICurrencyController& currencyController;
    IEraAvailability& eraAvailability;
    IBoosterControllersProvider& boosterControllersProvider;
    const IVipStateReadOnly& vipController;
    IFlyingChestStates& flyingChestStates;
    ISpawnCoordinateProvider& spawnCoordinateProvider;
    Random& random;
    WorldWindows windows;
    // Null unless the creator sets it.
    IUnitAIFactory* unitAIFactory = nullptr;
    IWorldTutorial* tutorial = nullptr;  // none: nothing is taught
};

}  // namespace game

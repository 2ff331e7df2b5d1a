/*
 * Builds the four window controllers once and makes a fresh model whenever one is asked for. The
 * models mostly hold pointers into the current planet, the database and the managers rather than
 * copies, so those objects must outlive any model in use. A model made for one planet does not
 * follow a later switch to another; ask for a new one at each opening.
 */
#include "game/screens/PlanetWindows.h"

#include "game/data/Database.h"
#include "game/data/PlanetData.h"
#include "game/missions/MissionsManager.h"
#include "game/states/PlanetState.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"

namespace game {

// The references are kept for the model methods and also passed to the controllers, so their
// objects must outlive this one. The sale booster's controller is looked up here, once, whereas
// the planet is looked up for each model.
PlanetWindows::PlanetWindows(IGuiController& guiController, const Database& database,
                             UniverseController& universeController,
                             ICurrencyController& currencyController,
                             IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack,
                             IEraFullWindow* eraFullWindow, const MissionsManager* missionsManager)
    : database(database),
      universeController(universeController),
      currencyController(currencyController),
      gameStatesSaver(gameStatesSaver),
      missionsManager(missionsManager),
      creaturesWindowController(
          guiController, eraFullWindow,
          universeController.GetBoosterController(BoosterTypes::CreaturesSale_25),
          currencyController, database.UnitsData(), gameStatesSaver, cancelStack),
      catalogWindowController(guiController, database.ErasData(), database.UnitsData(),
                              cancelStack),
      universeWindowController(guiController, database.PlanetsData(), universeController,
                               currencyController, cancelStack),
      upgradesWindowController(guiController, cancelStack) {}

// The same planet fills the first two fields of the model; the third is the buying offset from the
// shared creature data.
CreaturesWindowModel PlanetWindows::CreaturesModel() const {
    PlanetController& planet = universeController.CurrentPlanet();
    return {&planet, &planet, database.UnitsData().AvailableForBuyingIndexOffset()};
}

CreaturesCatalogWindowModel PlanetWindows::CatalogModel() const { return {&universeController}; }

// Without a missions manager the three mission fields keep the model's own defaults. With one, the
// time left and the ended event are handed over by address, so the window can follow them while it
// is open.
UniverseWindowModel PlanetWindows::UniverseModel() const {
    UniverseWindowModel model{universeController.SelectedPlanetId()};
    if (missionsManager != nullptr) {
        model.MissionsAvailable = missionsManager->MissionsAvailable();
        model.MissionTimeLeft = &missionsManager->MissionTimeLeft();
        model.MissionEnded = &missionsManager->MissionEnded();
    }
    return model;
}

// Each upgrade goes in as a pair: its data from the planet's data, and its state found in the same
// planet's state by that data's id. A new upgrade must keep both halves on the same id, or the
// window would pair one upgrade's values with another's progress.
UpgradesWindowModel PlanetWindows::UpgradesModel() const {
    PlanetController& planet = universeController.CurrentPlanet();
    const PlanetData& data = planet.Data();
    PlanetState& state = planet.State();
    UpgradesWindowModel model;
    model.EggTimerUpgradeData = &data.EggTimerUpgradeData();
    model.EggTimerUpgradeState = &state.GetUpgradeState(data.EggTimerUpgradeData().Id());
    model.DefaulTimerValue = data.DefaultEggTimerInterval();
    model.CombineCreaturesRewardUpgradeData = &data.CombineCreaturesRewardUpgradeData();
    model.CombineCreaturesRewardUpgradeState =
        &state.GetUpgradeState(data.CombineCreaturesRewardUpgradeData().Id());
    model.EggCreatureLevelUpgradeData = &data.EggCreatureLevelUpgradeData();
    model.EggCreatureLevelUpgradeState =
        &state.GetUpgradeState(data.EggCreatureLevelUpgradeData().Id());
    // The creature level counts from a fixed 0, unlike the egg timer, whose starting value comes
    // from the planet's data.
    model.DefaultCreatureLevelValue = 0;
    model.PiggyBankUpgradeData = &data.PiggyBankUpgradeData();
    model.PiggyBankState = &state.GetUpgradeState(data.PiggyBankUpgradeData().Id());
    model.CurrencyController = &currencyController;
    model.GameStatesSaver = &gameStatesSaver;
    // The highest opened index is read once, at this call.
    model.UnitMaxOpenedIndex = planet.MaxOpenedUnitIndex().Value();
    return model;
}

}  // namespace game

#pragma once

#include "game/screens/CreaturesCatalogWindowController.h"
#include "game/screens/CreaturesWindowController.h"
#include "game/screens/UniverseWindowController.h"
#include "game/screens/UpgradesWindowController.h"

namespace game {

class Database;
class ICurrencyController;
class IEraFullWindow;
class IGameStatesSaver;
class IGuiController;
class MissionsManager;
class UniverseController;

// The windows of the selected planet that the era panel opens: the creatures shop, the
// creatures catalog, the universe map and the upgrades. Owns their controllers for the run
// and makes each opening's model from the world as it is then.
class PlanetWindows final {
public:
    PlanetWindows(IGuiController& guiController, const Database& database,
                  UniverseController& universeController, ICurrencyController& currencyController,
                  IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack,
                  IEraFullWindow* eraFullWindow, const MissionsManager* missionsManager);

    CreaturesWindowController& CreaturesWindow() { return creaturesWindowController; }
    CreaturesCatalogWindowController& CreaturesCatalogWindow() { return catalogWindowController; }
    UniverseWindowController& UniverseWindow() { return universeWindowController; }
    UpgradesWindowController& UpgradesWindow() { return upgradesWindowController; }

    CreaturesWindowModel CreaturesModel() const;
    CreaturesCatalogWindowModel CatalogModel() const;
    UniverseWindowModel UniverseModel() const;
    UpgradesWindowModel UpgradesModel() const;

private:
    const Database& database;
    UniverseController& universeController;
    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
    const MissionsManager* missionsManager;  // none: the map shows no missions
    CreaturesWindowController creaturesWindowController;
    CreaturesCatalogWindowController catalogWindowController;
    UniverseWindowController universeWindowController;
    UpgradesWindowController upgradesWindowController;
};

}  // namespace game

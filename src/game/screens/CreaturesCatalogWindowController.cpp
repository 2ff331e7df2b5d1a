/*
 * Turns static era data into a graph of nodes and feeds it to the catalog window. Loading a model
 * finds or builds the start era's node, which pulls in each era reachable through next-era ids,
 * and then rewrites the opened flags. Connecting a view hands it that start node, so a load has to
 * come first: the pointer is null until then.
 */
#include "game/screens/CreaturesCatalogWindowController.h"

#include "game/data/EraData.h"
#include "game/data/ErasData.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitsData.h"
#include "game/gui/IGuiController.h"
#include "game/world/UniverseController.h"

namespace game {

CreaturesCatalogWindowController::CreaturesCatalogWindowController(IGuiController& guiController,
                                                                   const ErasData& erasData,
                                                                   const UnitsData& unitsData,
                                                                   CallbackStack& cancelStack)
    : InterstitionDialogWindowControllerBase(cancelStack),
      guiController(guiController),
      erasData(erasData),
      unitsData(unitsData) {}

EraNode& CreaturesCatalogWindowController::BuildNode(const std::string& eraId) {
    // An era reached by two branches is built once: if B and C both lead to D, the second visit
    // ends here and both parents point to the same node.
    if (auto found = nodes.find(eraId); found != nodes.end()) return *found->second;
    const EraData& data = erasData.GetEraData(eraId);
    // Stored before the recursion below, so a link back to this era finds it and stops. The raw
    // NextNodes pointers rely on the heap node keeping its address.
    EraNode& node = *nodes.emplace(eraId, std::make_unique<EraNode>()).first->second;
    node.Id = eraId;
    node.Name = data.Name();
    for (const std::string& unitId : data.UnitDataIds()) {
        const UnitData& unit = unitsData.GetUnitData(unitId);
        node.UnitNodes.push_back({unitId, false, unit.Name(), unit.Sprite()});
    }
    for (const std::string& nextId : data.NextEraIds())
        node.NextNodes.push_back(&BuildNode(nextId));
    return node;
}

void CreaturesCatalogWindowController::InternalLoadModel(const CreaturesCatalogWindowModel& model) {
    DialogWindowControllerBase::InternalLoadModel(model);
    const UniverseController& universe = *model.UniverseController;
    catalogStartEraNode = &BuildNode(universe.CurrentPlanet().Data().StartEraId());
    // Nodes outlive one opening, so flags from an earlier load are overwritten here, in both
    // directions.
    for (auto& [id, node] : nodes) {
        for (UnitNode& unit : node->UnitNodes) unit.Opened = universe.IsUnitOpened(unit.UnitDataId);
    }
}

void CreaturesCatalogWindowController::InternalConnectView(CreaturesCatalogWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    settingsClicked = view.SettingsButtonClicked.Subscribe([this] {
        Close();
        guiController.ShowSettingsWindow();
    });
    view.SetCatalog(*catalogStartEraNode);
}

void CreaturesCatalogWindowController::InternalDisconnectView(CreaturesCatalogWindow& view) {
    settingsClicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game

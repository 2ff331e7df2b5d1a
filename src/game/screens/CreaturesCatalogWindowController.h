#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/CreaturesCatalogWindowModel.h"
#include "game/screens/EraNode.h"

namespace game {

class ErasData;
class IGuiController;
class UnitsData;

// The creatures catalog: builds the era tree of the selected planet once (from its first era
// through every next era), marks on every opening which creatures the universe has met, and
// hands the tree to the window. Its settings button leaves the catalog for the settings.
class CreaturesCatalogWindowController final
    : public InterstitionDialogWindowControllerBase<CreaturesCatalogWindowModel,
                                                    CreaturesCatalogWindow> {
public:
    CreaturesCatalogWindowController(IGuiController& guiController, const ErasData& erasData,
                                     const UnitsData& unitsData, CallbackStack& cancelStack);

    // The tree of the planet shown last, null before the first opening.
    const EraNode* CatalogStartEraNode() const { return catalogStartEraNode; }

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalLoadModel(const CreaturesCatalogWindowModel& model) override;
    void InternalConnectView(CreaturesCatalogWindow& view) override;
    void InternalDisconnectView(CreaturesCatalogWindow& view) override;

private:
    EraNode& BuildNode(const std::string& eraId);

    IGuiController& guiController;
    const ErasData& erasData;
    const UnitsData& unitsData;
    // Every era node made so far, one per era id; the trees of several planets share nothing
    // but this store.
    std::map<std::string, std::unique_ptr<EraNode>> nodes;
    EraNode* catalogStartEraNode = nullptr;
    engine::Subscription settingsClicked;
};

}  // namespace game

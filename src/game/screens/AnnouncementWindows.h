#pragma once

#include "game/screens/NewEraWindowController.h"
#include "game/screens/NewUnitWindowController.h"
#include "game/screens/SelectEraWindowController.h"
#include "game/world/IEraChoiceWindow.h"
#include "game/world/INewCreatureWindow.h"

namespace game {

class AudioManager;
class CallbackStack;
class ErasData;
class GuiController;
class TopPanelController;
class UnitsData;

// What the world calls when a merge makes something new: the new-creature, new-era and era
// choice dialogs, opened through the facade on their one long-lived controller each.
class AnnouncementWindows final : public INewCreatureWindow, public IEraChoiceWindow {
public:
    AnnouncementWindows(GuiController& guiController, CallbackStack& cancelStack,
                        const ErasData& erasData, const UnitsData& unitsData,
                        AudioManager* audioManager);

    // Where new-creature rewards fly; none until the top panel is open.
    void SetTopPanelController(TopPanelController* controller) { topPanelController = controller; }

    void ShowNewUnitWindow(const std::string& newUnitDataId, const EraData& eraData,
                           const CurrencyValue& reward, std::function<void()> closed) override;
    void ShowNewEraWindow(const PlanetState& planetState) override;
    void ShowSelectEraWindow(const std::vector<const EraData*>& eras,
                             std::function<void(const std::string& eraId)> chosen) override;

    NewUnitWindowController& NewUnitController() { return newUnitWindowController; }
    NewEraWindowController& NewEraController() { return newEraWindowController; }
    SelectEraWindowController& SelectEraController() { return selectEraWindowController; }

private:
    GuiController& guiController;
    const ErasData& erasData;
    const UnitsData& unitsData;
    TopPanelController* topPanelController = nullptr;
    NewUnitWindowController newUnitWindowController;
    NewEraWindowController newEraWindowController;
    SelectEraWindowController selectEraWindowController;
};

}  // namespace game

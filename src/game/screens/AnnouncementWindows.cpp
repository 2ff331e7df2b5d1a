/*
 * Opens three kinds of dialog, each on its own controller. A Show method first deals with a dialog
 * that is still open, then loads a fresh model into the controller, and last has the GUI
 * controller open the window on it. The new-creature and new-era dialogs replace an open one,
 * while the era choice keeps it. The models take addresses of era, unit and planet data, so that
 * data must outlive the dialog.
 */
#include "game/screens/AnnouncementWindows.h"

#include "game/gui/GuiController.h"

namespace game {

AnnouncementWindows::AnnouncementWindows(GuiController& guiController, CallbackStack& cancelStack,
                                         const ErasData& erasData, const UnitsData& unitsData,
                                         AudioManager* audioManager)
    : guiController(guiController),
      erasData(erasData),
      unitsData(unitsData),
      newUnitWindowController(cancelStack),
      newEraWindowController(cancelStack, audioManager),
      selectEraWindowController(cancelStack) {}

void AnnouncementWindows::ShowNewUnitWindow(const std::string& newUnitDataId,
                                            const EraData& eraData, const CurrencyValue& reward,
                                            std::function<void()> closed) {
    // A second new creature before the first window closed: the first one finishes first.
    if (newUnitWindowController.HasView()) newUnitWindowController.Close();
    // The top panel pointer is read here, so a panel set after this call reaches only the next
    // dialog.
    newUnitWindowController.LoadModel(NewUnitWindowModel{
        .NewUnitDataId = newUnitDataId,
        .EraData = &eraData,
        .UnitsData = &unitsData,
        .Reward = reward,
        .TopPanelController = topPanelController,
        .Closed = std::move(closed),
    });
    guiController.Open<NewUnitWindow>(newUnitWindowController);
}

void AnnouncementWindows::ShowNewEraWindow(const PlanetState& planetState) {
    if (newEraWindowController.HasView()) newEraWindowController.Close();
    newEraWindowController.LoadModel(NewEraWindowModel{&erasData, &unitsData, &planetState});
    guiController.Open<NewEraWindow>(newEraWindowController);
}

void AnnouncementWindows::ShowSelectEraWindow(
    const std::vector<const EraData*>& eras, std::function<void(const std::string& eraId)> chosen) {
    if (selectEraWindowController.HasView()) return;  // one choice at a time
    // While a choice is open this is not reached: the new request is dropped and its callback is
    // not called.
    selectEraWindowController.LoadModel(SelectEraWindowModel{eras, &unitsData, std::move(chosen)});
    guiController.Open<SelectEraWindow>(selectEraWindowController);
}

}  // namespace game

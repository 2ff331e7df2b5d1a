#pragma once

#include <map>
#include <string>

#include "engine/core/Subscription.h"
#include "game/gui/NoticeDialogWindowController.h"
#include "game/gui/WindowControllerValueBase.h"
#include "game/level/CallbackStack.h"
#include "game/level/CallbackStackEntry.h"
#include "game/screens/UniverseWindow.h"
#include "game/screens/UniverseWindowModel.h"

namespace game {

class ICurrencyController;
class IGuiController;
class IScreensTutorial;
class PlanetControl;
class PlanetsData;
class UniverseController;

// The universe map: one control per planet of the game, made with the first window and kept;
// an owned planet is chosen with a tap (the field swaps to it and the map leaves), a planet
// not owned is bought with a tap when the balance allows (it unlocks and the map stays). The
// map is never closed, only hidden; the back key and its button hide it. Its missions button
// shows once missions are open to the player, with the running mission's time and a badge.
class UniverseWindowController final
    : public WindowControllerValueBase<UniverseWindowModel, UniverseWindow> {
public:
    UniverseWindowController(IGuiController& guiController, const PlanetsData& planetsData,
                             UniverseController& universeController,
                             ICurrencyController& currencyController, CallbackStack& cancelStack);

    void Show() override;
    void Hide() override;
    // What a tap on the planet does.
    void PlanetClicked(const std::string& planetId);
    PlanetControl* FindPlanetControl(const std::string& planetId) const;
    // The planet and mission tutorials point at their controls here; none: not taught.
    void SetTutorial(IScreensTutorial* screensTutorial) { tutorial = screensTutorial; }

protected:
    void InternalLoadModel(const UniverseWindowModel& model) override;
    void InternalUnloadModel(const UniverseWindowModel& model) override;
    void InternalConnectView(UniverseWindow& view) override;
    void InternalDisconnectView(UniverseWindow& view) override;

private:
    void ShowMissions(UniverseWindow& view, const UniverseWindowModel& model);
    void RefreshPlanetControls(const std::string& selectedPlanetId);
    void RefreshTutorialMarkers();
    void RefreshTutorialMarkers(UniverseWindow& view);

    IGuiController& guiController;
    const PlanetsData& planetsData;
    UniverseController& universeController;
    ICurrencyController& currencyController;
    CallbackStack& cancelStack;
    CallbackStackEntry backEntry;
    NoticeDialogWindowController priceNotice;
    std::map<PlanetControl*, std::string> planetIdsDictionary;
    engine::Subscription closeClicked;
    engine::Subscription missionsClicked;
    engine::Subscription tutorialChanged;
    engine::Subscription missionEnded;
    engine::Subscription missionTimeLeft;
    IScreensTutorial* tutorial = nullptr;
};

}  // namespace game

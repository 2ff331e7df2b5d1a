/*
 * Links the universe map to the planets the player owns, to the balance and to the missions.
 * Connecting a view builds one control per planet and records its id in planetIdsDictionary,
 * through which later clicks, lock and selection refreshes and tutorial markers find their planet.
 * The model supplies the selected planet and the mission values, whose changes are passed to the
 * view while there is one. Showing the map registers a back entry that hides it, and hiding gives
 * that entry up.
 */
#include "game/screens/UniverseWindowController.h"

#include "game/data/PlanetData.h"
#include "game/data/PlanetsData.h"
#include "game/economy/ICurrencyController.h"
#include "game/gui/IGuiController.h"
#include "game/screens/IScreensTutorial.h"
#include "game/screens/PlanetControl.h"
#include "game/world/UniverseController.h"

namespace game {

UniverseWindowController::UniverseWindowController(IGuiController& guiController,
                                                   const PlanetsData& planetsData,
                                                   UniverseController& universeController,
                                                   ICurrencyController& currencyController,
                                                   CallbackStack& cancelStack)
    : guiController(guiController),
      planetsData(planetsData),
      universeController(universeController),
      currencyController(currencyController),
      cancelStack(cancelStack),
      priceNotice(cancelStack) {}

// The model may be loaded with or without a view. The handlers ask for View() at each change
// instead of capturing one, so they stay valid when the view comes later or is replaced.
void UniverseWindowController::InternalLoadModel(const UniverseWindowModel& model) {
    WindowControllerValueBase::InternalLoadModel(model);
    if (model.MissionEnded != nullptr) {
        missionEnded = model.MissionEnded->SubscribeOnValueChanged([this](const bool& ended) {
            if (UniverseWindow* view = View()) view->SetActiveMissionsNotification(ended);
        });
    }
    if (model.MissionTimeLeft != nullptr) {
        missionTimeLeft =
            model.MissionTimeLeft->SubscribeOnValueChanged([this](const TimeSpan& left) {
                if (UniverseWindow* view = View()) view->SetMissionTimer(left);
            });
    }
    // The subscriptions above serve later changes; this call shows the values as they stand now.
    if (UniverseWindow* view = View()) ShowMissions(*view, model);
    // An empty dictionary means no controls have been built yet; InternalConnectView does this
    // refresh itself once it has made them.
    if (!planetIdsDictionary.empty()) RefreshPlanetControls(model.SelectedPlanetId);
}

// The subscriptions are dropped before the base unloads, so no handler set up for this model runs
// once it is gone.
void UniverseWindowController::InternalUnloadModel(const UniverseWindowModel& model) {
    missionEnded.Reset();
    missionTimeLeft.Reset();
    WindowControllerValueBase::InternalUnloadModel(model);
}

// The missions button once missions are open to the player, its badge while the running
// mission has ended, and the time it has left below it.
void UniverseWindowController::ShowMissions(UniverseWindow& view,
                                            const UniverseWindowModel& model) {
    view.SetActiveMissionButton(model.MissionsAvailable);
    view.SetActiveMissionsNotification(model.MissionEnded != nullptr &&
                                       model.MissionEnded->Value());
    // With no running time to read, the timer is set to zero, so it can't keep the value of an
    // earlier model.
    view.SetMissionTimer(model.MissionTimeLeft != nullptr ? model.MissionTimeLeft->Value()
                                                          : TimeSpan::Zero());
}

void UniverseWindowController::InternalConnectView(UniverseWindow& view) {
    WindowControllerValueBase::InternalConnectView(view);
    closeClicked = view.CloseClicked.Subscribe([this] { Hide(); });
    // The missions open over the map: the running mission's info, or the list to choose from.
    missionsClicked =
        view.MissionsButtonClicked.Subscribe([this] { guiController.ShowMissions(); });
    // The controls are built only while the dictionary is empty, which it is at first and again
    // after InternalDisconnectView, so one view doesn't get a second set.
    if (planetIdsDictionary.empty()) {
        for (const PlanetData& data : planetsData.PlanetDatas()) {
            PlanetControl& control =
                view.AddPlanetControl(data.Icon(), data.Name(), data.PositionFactor(), data.Price(),
                                      data.TapModificatorRate());
            control.Clicked
                .Subscribe([this](PlanetControl& clicked) {
                    // The planet is looked up by the control's address at click time. The entry is
                    // added just below, after the subscription, and at() would throw for a control
                    // without one.
                    PlanetClicked(planetIdsDictionary.at(&clicked));
                })
                .Release();
            planetIdsDictionary.emplace(&control, data.Id());
        }
    }
    RefreshPlanetControls(Model().SelectedPlanetId);
    backEntry = cancelStack.Push([this] { Hide(); });
    if (tutorial != nullptr)
        tutorialChanged = tutorial->Changed.Subscribe([this] { RefreshTutorialMarkers(); });
    // This overload takes the view being connected, so it doesn't depend on what View() returns at
    // this point.
    RefreshTutorialMarkers(view);
    ShowMissions(view, Model());
}

void UniverseWindowController::InternalDisconnectView(UniverseWindow& view) {
    closeClicked.Reset();
    missionsClicked.Reset();
    tutorialChanged.Reset();
    backEntry.Reset();
    // The keys point to controls of the departing view, so they must not outlast it; emptying the
    // map also makes the next connect build new ones.
    planetIdsDictionary.clear();
    WindowControllerValueBase::InternalDisconnectView(view);
}

// A planet counts as owned when the universe controller has a controller for it. The markers are
// refreshed last because they depend on the same ownership.
void UniverseWindowController::RefreshPlanetControls(const std::string& selectedPlanetId) {
    for (auto& [control, id] : planetIdsDictionary) {
        control->SetLocked(universeController.GetPlanetController(id) == nullptr);
        control->SetSelected(id == selectedPlanetId);
    }
    RefreshTutorialMarkers();
}

void UniverseWindowController::RefreshTutorialMarkers() {
    if (UniverseWindow* view = View()) RefreshTutorialMarkers(*view);
}

// The first planet not owned, in the map's order, while the planet tutorial waits; the
// missions button while the mission tutorial does.
void UniverseWindowController::RefreshTutorialMarkers(UniverseWindow& view) {
    // At most one planet is marked. With A owned and B and C not, A gets false, B gets true and
    // sets pointed, and C gets false. The loop goes on after the match so that a marker left on
    // another planet is cleared.
    const bool pointPlanet = tutorial != nullptr && tutorial->NowIsBuyPlanetStep();
    bool pointed = false;
    for (const PlanetData& data : planetsData.PlanetDatas()) {
        PlanetControl* control = FindPlanetControl(data.Id());
        if (control == nullptr) continue;
        const bool first =
            pointPlanet && !pointed && universeController.GetPlanetController(data.Id()) == nullptr;
        control->SetActiveTutorial(first);
        pointed = pointed || first;
    }
    view.SetActiveStartMissionTutorial(tutorial != nullptr && tutorial->NowIsStartMissionStep());
}

PlanetControl* UniverseWindowController::FindPlanetControl(const std::string& planetId) const {
    for (const auto& [control, id] : planetIdsDictionary)
        if (id == planetId) return control;
    return nullptr;
}

// Has three outcomes: an owned planet is switched to and the map hides, one that costs too much
// brings up the notice, and an affordable one is bought while the map stays.
void UniverseWindowController::PlanetClicked(const std::string& planetId) {
    if (universeController.GetPlanetController(planetId) != nullptr) {
        universeController.SwitchPlanet(planetId);
        // The tapped id is passed instead of the model's SelectedPlanetId, which this method
        // doesn't change.
        RefreshPlanetControls(planetId);
        Hide();
        return;
    }
    const CurrencyValue& price = planetsData.GetData(planetId).Price();
    if (!currencyController.EnoughtCurrency(price)) {
        // It says why first; its OK leads on to the market.
        if (priceNotice.HasView()) return;
        // The same notice controller serves each refusal, so its previous model is unloaded before
        // the new one goes in.
        priceNotice.UnloadModel();
        // The closed callback copies the price, as it runs after this method has returned and its
        // local reference is gone.
        priceNotice.LoadModel({.icon = "🔒",
                               .messageKey = "UniverseWindow_planetTooDear",
                               .closed = [this, price] { guiController.ShowMarketFor(price); }});
        guiController.ShowNoticeDialog(priceNotice);
        return;
    }
    universeController.BuyPlanet(planetId);
    // Only the lock changes here, as buying doesn't select the planet. The marker refresh that
    // follows can then move on to the next planet not owned, or clear the marker if the tutorial
    // step is over.
    if (PlanetControl* control = FindPlanetControl(planetId)) control->SetLocked(false);
    RefreshTutorialMarkers();
}

// Hide() gave up the back entry, so a map shown again needs a new one; assigning it to the same
// member keeps a single entry in hand.
void UniverseWindowController::Show() {
    WindowControllerValueBase::Show();
    backEntry = cancelStack.Push([this] { Hide(); });
}

void UniverseWindowController::Hide() {
    WindowControllerValueBase::Hide();
    backEntry.Reset();
}

}  // namespace game

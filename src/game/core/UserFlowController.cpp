/*
 * Turns bought planets and newly opened eras into named user-flow steps. Every step ends in
 * TrySendUserFlowEvent, which drops a name already recorded in the saved states and otherwise
 * records, saves and raises it. World events have no effect here until Initialize has subscribed
 * to them.
 */
#include "game/core/UserFlowController.h"

#include "game/data/PlanetsData.h"
#include "game/states/IUserFlowStatesProvider.h"
#include "game/states/IUserFlowStatesSaver.h"
#include "game/states/UserFlowStates.h"
#include "game/world/IUniverseEventsProvider.h"

namespace game {

UserFlowController::UserFlowController(IUserFlowStatesProvider& userFlowStatesProvider,
                                       IUserFlowStatesSaver& userFlowStatesSaver,
                                       IUniverseEventsProvider& universeEventsProvider,
                                       const PlanetsData& planetsData)
    : userFlowStatesProvider(userFlowStatesProvider),
      userFlowStatesSaver(userFlowStatesSaver),
      universeEventsProvider(universeEventsProvider),
      planetsData(planetsData) {}

void UserFlowController::Initialize() {
    planetBuyed = universeEventsProvider.PlanetBuyed.Subscribe([this](const std::string& id) {
        const int planetIndex = planetsData.GetPlanetIndex(id);
        // Indexes start at 0, so 1 is the second planet. Buying it sends two steps: new_planet2,
        // then Level_2_1 for its first era.
        if (planetIndex == 1) TrySendUserFlowEvent(NewPlanet2);
        TrySendNewLevelUserFlowEvent(planetIndex, 0);
    });
    newEraOpened =
        universeEventsProvider.NewEraOpened.Subscribe([this](int planetIndex, int eraIndex) {
            TrySendNewLevelUserFlowEvent(planetIndex, eraIndex);
        });
}

void UserFlowController::TrySendRetentionFirstDayUserFlowEvent() { TrySendUserFlowEvent(Enter_24); }

void UserFlowController::TrySendUserFlowEvent(const std::string& eventName) {
    UserFlowStates& states = userFlowStatesProvider.States();
    if (states.IsEventSended(eventName)) return;
    // Recording comes before raising, so a listener that sends the same name again from its
    // handler returns at the check above.
    states.AddSendedEvent(eventName);
    userFlowStatesSaver.Save();
    UserFlowStep.Raise(eventName);
}

void UserFlowController::TrySendNewLevelUserFlowEvent(int planetIndex, int eraIndex) {
    // Planet index 2 and era index 0 give "Level_3_1". This text is also the key in the saved
    // states, so a changed format would make levels already sent count as new.
    TrySendUserFlowEvent("Level_" + std::to_string(planetIndex + 1) + "_" +
                         std::to_string(eraIndex + 1));
}

}  // namespace game

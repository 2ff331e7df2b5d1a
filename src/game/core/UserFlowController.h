#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "game/core/IUserFlowEventsProvider.h"

namespace game {

class IUniverseEventsProvider;
class IUserFlowStatesProvider;
class IUserFlowStatesSaver;
class PlanetsData;

// Turns the world's milestones into user-flow steps for analytics: the return after the first
// day, the second planet, and every level (an era of a planet). Each step is raised once per
// installation: it is recorded and saved before it is raised.
class UserFlowController final : public IUserFlowEventsProvider {
public:
    static constexpr const char* Enter_24 = "enter_24";
    static constexpr const char* NewPlanet2 = "new_planet2";
    static constexpr const char* NewLevelFormat = "Level_{0}_{1}";

    UserFlowController(IUserFlowStatesProvider& userFlowStatesProvider,
                       IUserFlowStatesSaver& userFlowStatesSaver,
                       IUniverseEventsProvider& universeEventsProvider,
                       const PlanetsData& planetsData);

    void Initialize();
    void TrySendRetentionFirstDayUserFlowEvent();
    void TrySendUserFlowEvent(const std::string& eventName);
    // Both numbers from 0; the step names them from 1.
    void TrySendNewLevelUserFlowEvent(int planetIndex, int eraIndex);

private:
    IUserFlowStatesProvider& userFlowStatesProvider;
    IUserFlowStatesSaver& userFlowStatesSaver;
    IUniverseEventsProvider& universeEventsProvider;
    const PlanetsData& planetsData;
    engine::Subscription planetBuyed;
    engine::Subscription newEraOpened;
};

}  // namespace game

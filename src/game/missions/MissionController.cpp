/*
 * Runs the single current mission from start to claim, keeping it in the saved mission states.
 * Initialize loads those states and must come first, because it gives a restored mission its data
 * again. StartMission and ClaimCurrentMission save as soon as they change the mission.
 */
#include "game/missions/MissionController.h"

#include <spdlog/spdlog.h>

#include "game/core/ITimeProvider.h"
#include "game/data/IMissionsData.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/IMissionsStatesProvider.h"
#include "game/states/IMissionsStatesProviderReadOnly.h"
#include "game/states/Mission.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/IRewardApplier.h"
#include "game/world/PlanetController.h"
#include "game/world/PossibleRewardToRewardConverter.h"

namespace game {

MissionController::MissionController(Services services) : services(services) {}

void MissionController::Initialize() {
    services.missionsStatesProvider.Load();
    IMissionsStates& states = services.missionsStates.States();
    Mission* mission = states.CurrentMission();
    if (mission == nullptr) return;
    // A loaded mission is tied to its data by id. One whose data no longer exists is removed and
    // the removal saved, so that claiming can rely on Data().
    const IMissionData* data = services.missionsData.TryGetData(mission->DataId());
    if (data == nullptr) {
        spdlog::error("Can't find mission data with id: {}", mission->DataId());
        states.SetCurrentMission(nullptr);
        services.missionsStates.Save();
        return;
    }
    mission->SetData(data);
}

IMission& MissionController::StartMission(const IMissionData& missionData) {
    IMissionsStates& states = services.missionsStates.States();
    // A second start changes nothing and returns the running mission, which may be a different one
    // from the mission asked for.
    if (Mission* current = states.CurrentMission()) {
        spdlog::warn("Mission already started");
        return *current;
    }
    // The end is stored as a point in time, not as a countdown: a 30-minute mission started at
    // 10:00 ends at 10:30.
    const DateTime end = services.timeProvider.Time() + missionData.Duration();
    // The mission keeps a pointer to missionData, so the data must outlive it.
    states.SetCurrentMission(std::make_unique<Mission>(end, missionData.Id(), &missionData));
    services.missionsStates.Save();
    return *states.CurrentMission();
}

bool MissionController::ClaimCurrentMission(std::vector<std::unique_ptr<RewardBase>>* rewards) {
    IMissionsStates& states = services.missionsStates.States();
    Mission* mission = states.CurrentMission();
    if (mission == nullptr) {
        spdlog::warn("Can't claim mission reward. Mission not started");
        return false;
    }
    // A claim at exactly the end time is accepted.
    if (services.timeProvider.Time() < mission->EndTime()) {
        spdlog::warn("Can't claim mission reward. Mission not ended");
        return false;
    }
    if (rewards == nullptr) {
        spdlog::warn("Can't claim mission reward. Rewards must be not null");
        return false;
    }
    // Cleared only after the checks, so a refused claim leaves the caller's list as it was.
    rewards->clear();
    // Made and placed on the planet the player sees, so a creature never comes from one
    // planet's chain and lands on another.
    PlanetController& planet = services.planetProvider.CurrentPlanet();
    // A mission without possible rewards still finishes, with an empty list.
    if (const auto& possibleRewards = mission->Data()->PossibleRewards()) {
        for (const PossibleRewardPtr& possibleReward : *possibleRewards) {
            std::unique_ptr<RewardBase> reward =
                services.converter.Convert(*possibleReward, planet);
            // Each reward is applied before the next is converted, and before its ownership passes
            // to the caller's list.
            services.rewardApplier.ApplyReward(*reward, planet);
            rewards->push_back(std::move(reward));
        }
    }
    // Removed before saving, so the saved states no longer hold a mission to claim again. The
    // mission pointer must not be used after this.
    states.SetCurrentMission(nullptr);
    services.missionsStates.Save();
    services.gameStatesSaver.Save();
    return true;
}

void MissionController::Save() { services.missionsStates.Save(); }

IMission* MissionController::Current() const {
    return services.missionsStates.States().CurrentMission();
}

}  // namespace game

#pragma once

#include <memory>
#include <vector>

namespace game {

class IGameStatesSaver;
class IMission;
class IMissionData;
class IMissionsData;
class IMissionsStatesProvider;
class IMissionsStatesProviderReadOnly;
class IPlanetProvider;
class IRewardApplier;
class ITimeProvider;
class PossibleRewardToRewardConverter;
class RewardBase;

// Starts, claims and keeps the one running mission. The mission runs on the in-game clock and
// is saved in its own root, so it goes on while the game is closed; a claimed reward is
// credited and saved before the claim returns, whatever the windows show afterwards.
class MissionController final {
public:
    struct Services {
        const ITimeProvider& timeProvider;
        const PossibleRewardToRewardConverter& converter;
        IRewardApplier& rewardApplier;
        const IPlanetProvider& planetProvider;
        IGameStatesSaver& gameStatesSaver;
        IMissionsStatesProvider& missionsStatesProvider;
        IMissionsStatesProviderReadOnly& missionsStates;
        const IMissionsData& missionsData;
    };

    explicit MissionController(Services services);

    // Loads the missions root and attaches the stored mission's record; a mission whose record
    // is gone is dropped and the root saved.
    void Initialize();
    // Starts `missionData` now; with a mission already running, that one is returned unchanged.
    IMission& StartMission(const IMissionData& missionData);
    // Pays the ended mission into `rewards` (cleared first): each reward is made for the planet
    // on screen and placed there, then the mission is dropped and both roots are saved. False,
    // with nothing changed, when no mission runs, it has not ended or `rewards` is null.
    bool ClaimCurrentMission(std::vector<std::unique_ptr<RewardBase>>* rewards);
    void Save();
    // The running (or ended, unclaimed) mission, or null.
    IMission* Current() const;

private:
    Services services;
};

}  // namespace game

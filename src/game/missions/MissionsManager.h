#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/IUpdatable.h"
#include "game/foundation/NotifyProperty.h"
#include "game/foundation/TimeSpanNotifyProperty.h"
#include "game/world/RewardBase.h"

namespace game {

class IAdsController;
class IGuiController;
class IMission;
class IMissionData;
class IMissionsData;
class IPlanetProvider;
class IStartMissionTutorial;
class ITimeProvider;
class MissionController;
class MobileNotificationsManager;

// The flow between the mission windows, and the mission's observable state for the panels:
// whether it has ended and how long it has left, both refreshed every frame. The list opens
// when no mission runs, the mission window when one does; starting a mission opens its window,
// collecting it pays (and saves) at once and then shows what was won.
class MissionsManager final : public IUpdatable {
public:
    struct Services {
        MissionController& missionController;
        const IMissionsData& missionsData;
        const IPlanetProvider& planetProvider;
        IGuiController& guiController;
        const ITimeProvider& timeProvider;
        IAdsController* adsController;                     // none: missions are not shortened
        IStartMissionTutorial* startMissionTutorial;       // none: no mission is taught
        MobileNotificationsManager* notificationsManager;  // none: no reminder
    };

    explicit MissionsManager(Services services);
    ~MissionsManager() override;
    MissionsManager(const MissionsManager&) = delete;
    MissionsManager& operator=(const MissionsManager&) = delete;

    void Initialize();
    // Time left, then whether the mission has ended.
    void UpdateProcess() override;
    // Going to the background with a mission running asks for a reminder at its end; coming
    // back cancels it.
    void Pause(bool paused);

    const INotifyPropertyReadOnly<bool>& MissionEnded() const { return _missionEnded; }
    const INotifyPropertyReadOnly<TimeSpan>& MissionTimeLeft() const { return _missionTimeLeft; }
    int UnitLevelIndexRequired() const;
    bool HasMission() const;
    // The first planet is owned and its best creature level has reached the requirement.
    bool MissionsAvailable() const;

    // The mission window when a mission runs, the list otherwise.
    void ShowMissions();
    void ShowMissionInfoWindow();
    void ShowSelectMissionWindow();

private:
    void SelectMission(const IMissionData& mission);
    void CollectMission();
    void WatchAdsForMission(IMission& mission);
    void UpdateMissionTimeLeft();
    void UpdateMissionEnded();
    bool StartMissionTutorialActive() const;

    Services services;
    std::vector<std::unique_ptr<RewardBase>> _rewards;
    NotifyProperty<bool> _missionEnded;
    TimeSpanNotifyProperty _missionTimeLeft;
    std::vector<engine::Subscription> infoWindowSubscriptions;
    std::vector<engine::Subscription> selectWindowSubscriptions;
    engine::Subscription rewardWindowClosed;
};

}  // namespace game

/*
 * Guides the player from choosing a mission, through waiting for it, to collecting its rewards and
 * back to the list. MissionController holds the mission itself; this code opens the windows,
 * reacts to their events and publishes the time left and the ended flag. UpdateProcess refreshes
 * both values and is also called straight after a start, a claim or a shortening, so they don't
 * lag behind. Each window's subscriptions are kept in members and replaced when that window is
 * shown again.
 */
#include "game/missions/MissionsManager.h"

#include <chrono>

#include "game/ads/IAdsController.h"
#include "game/core/ITimeProvider.h"
#include "game/data/IMissionsData.h"
#include "game/gui/IGuiController.h"
#include "game/missions/IStartMissionTutorial.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionInfoWindowController.h"
#include "game/missions/MissionRewardWindowController.h"
#include "game/missions/SelectMissionWindowController.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/PlanetController.h"

namespace game {

MissionsManager::MissionsManager(Services services) : services(services) {}

MissionsManager::~MissionsManager() = default;

// Sets only the ended flag, so a mission that ran out while the game was closed is known at once;
// the time left waits for the first UpdateProcess.
void MissionsManager::Initialize() { UpdateMissionEnded(); }

void MissionsManager::UpdateProcess() {
    UpdateMissionTimeLeft();
    UpdateMissionEnded();
}

void MissionsManager::Pause(bool paused) {
    MobileNotificationsManager* notifications = services.notificationsManager;
    if (notifications == nullptr) return;
    if (!paused) {
        // Back in the game the reminder is not needed, whether or not a mission still runs.
        notifications->CancelMissionNotification();
        return;
    }
    const IMission* mission = services.missionController.Current();
    if (mission == nullptr) return;
    const TimeSpan left = mission->EndTime() - services.timeProvider.Time();
    if (left <= TimeSpan::Zero()) return;  // ended already: nothing to wait for
    // The delay is cut to whole seconds: 90.7 seconds left schedules the reminder after 90.
    notifications->ScheduleMissionNotification(
        std::chrono::seconds(left.Ticks() / TimeSpan::TicksPerSecond));
}

void MissionsManager::UpdateMissionTimeLeft() {
    const IMission* mission = services.missionController.Current();
    TimeSpan left = TimeSpan::Zero();
    if (mission != nullptr) {
        left = mission->EndTime() - services.timeProvider.Time();
        // A mission past its end stays current until claimed, so its time left would go on falling
        // below zero; it is held at zero instead.
        if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
    }
    _missionTimeLeft.SetValue(left);
}

// True from the very moment the end is reached until the claim drops the mission; with no mission
// it is false.
void MissionsManager::UpdateMissionEnded() {
    const IMission* mission = services.missionController.Current();
    _missionEnded.SetValue(mission != nullptr &&
                           services.timeProvider.Time() >= mission->EndTime());
}

int MissionsManager::UnitLevelIndexRequired() const {
    return services.missionsData.OpenedCreatureLevelRequired();
}

bool MissionsManager::HasMission() const { return services.missionController.Current() != nullptr; }

bool MissionsManager::MissionsAvailable() const {
    // The first planet decides, whichever one is on screen; while it has no controller, missions
    // stay closed.
    const PlanetController* first = services.planetProvider.TryGetPlanetController(0);
    // One is added to the highest opened index before comparing, so a requirement of 5 is met from
    // index 4 on.
    return first != nullptr && first->MaxOpenedUnitIndex().Value() + 1 >= UnitLevelIndexRequired();
}

bool MissionsManager::StartMissionTutorialActive() const {
    return services.startMissionTutorial != nullptr &&
           services.startMissionTutorial->NowIsStartMissionStep();
}

// An ended but unclaimed mission still counts as current, so the player is led to collect it
// before choosing another.
void MissionsManager::ShowMissions() {
    if (HasMission()) {
        ShowMissionInfoWindow();
    } else {
        ShowSelectMissionWindow();
    }
}

void MissionsManager::ShowMissionInfoWindow() {
    MissionInfoWindowController& window =
        services.guiController.ShowMissionInfoWindow(services.missionController.Current());
    // The window may be the same controller as last time; old subscriptions left in place would
    // answer each click twice.
    infoWindowSubscriptions.clear();
    infoWindowSubscriptions.push_back(window.Closed.Subscribe([this, &window] {
        infoWindowSubscriptions.clear();
        window.UnloadModel();
    }));
    infoWindowSubscriptions.push_back(window.OnSelectMission.Subscribe([&window, this] {
        window.Close();
        ShowSelectMissionWindow();
    }));
    // The window is closed before the claim, because the claim drops the very mission the window
    // is showing.
    infoWindowSubscriptions.push_back(window.OnCollectMission.Subscribe([&window, this](IMission&) {
        window.Close();
        CollectMission();
    }));
    infoWindowSubscriptions.push_back(
        window.OnAdsMission.Subscribe([this](IMission& mission) { WatchAdsForMission(mission); }));
}

void MissionsManager::ShowSelectMissionWindow() {
    SelectMissionWindowModel model;
    const IMissionData* tutorialMission = services.missionsData.TutorialMission();
    // Without a tutorial mission in the data, the tutorial step falls back to the ordinary list,
    // so the player is not left with nothing to choose.
    model.StartMissionTutorialActive = StartMissionTutorialActive() && tutorialMission != nullptr;
    if (model.StartMissionTutorialActive) {
        model.MissionDatas.push_back(tutorialMission);
    } else {
        // The tutorial mission is offered only during its own step and is left out of the ordinary
        // list.
        for (const IMissionData* mission : services.missionsData.MissionDatas())
            if (mission != tutorialMission) model.MissionDatas.push_back(mission);
    }
    SelectMissionWindowController& window =
        services.guiController.ShowSelectMissionWindow(std::move(model));
    selectWindowSubscriptions.clear();
    selectWindowSubscriptions.push_back(
        window.Closed.Subscribe([this] { selectWindowSubscriptions.clear(); }));
    selectWindowSubscriptions.push_back(
        window.OnSelectMission.Subscribe([this, &window](const IMissionData& mission) {
            window.Close();
            SelectMission(mission);
        }));
}

void MissionsManager::SelectMission(const IMissionData& mission) {
    // The step is finished before the mission starts. StartMissionTutorialActive has already ruled
    // out a null tutorial, so the pointer can be used here.
    if (StartMissionTutorialActive()) services.startMissionTutorial->FinishStartMission();
    services.missionController.StartMission(mission);
    // Brings the time left and the ended flag in line with the new mission before its window
    // opens.
    UpdateProcess();
    ShowMissionInfoWindow();
}

// The rewards go into a member, not a local, because the reward window pages through them after
// this method has returned; the next successful claim replaces them. A refused claim, such as one
// for a mission that has not ended, opens no window.
void MissionsManager::CollectMission() {
    // Credited and saved here, before the reward window shows anything.
    if (!services.missionController.ClaimCurrentMission(&_rewards)) return;
    UpdateProcess();
    MissionRewardWindowController& window =
        services.guiController.ShowMissionRewardWindow(_rewards);
    // Once the rewards have been looked at, the player goes straight on to choosing the next
    // mission.
    rewardWindowClosed = window.Closed.Subscribe([this] {
        rewardWindowClosed.Reset();
        ShowSelectMissionWindow();
    });
}

void MissionsManager::WatchAdsForMission(IMission& mission) {
    if (services.adsController == nullptr) return;
    services.adsController->ShowMissionAds(
        [this, &mission] {
            // The mission may have been claimed meanwhile; only the running one is shortened.
            if (services.missionController.Current() != &mission) return;
            // The shorter end time is saved at once, so the gain survives closing the game. The
            // refresh then lets a mission with less time left than the reduction count as ended
            // without waiting for the next update.
            mission.ReduceEndTime(services.missionsData.AdsReduceDuration());
            services.missionController.Save();
            UpdateProcess();
        },
        nullptr);
}

}  // namespace game

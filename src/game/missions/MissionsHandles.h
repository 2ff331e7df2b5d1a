#pragma once

namespace game {

class MissionController;
class MissionRewardPresenter;
class MissionsManager;

// What the start-up made of this folder: the missions and their reward windows. Plain
// handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct MissionsHandles {
    MissionController* missionController = nullptr;
    MissionsManager* missionsManager = nullptr;
    MissionRewardPresenter* missionRewardPresenter = nullptr;  // the mission windows'
};

}  // namespace game

#pragma once

#include <vector>

namespace game {

class IMissionData;

// What the mission list shows: the missions in order, and whether the tutorial points at the
// first one.
struct SelectMissionWindowModel {
    std::vector<const IMissionData*> MissionDatas;
    bool StartMissionTutorialActive = false;
};

}  // namespace game

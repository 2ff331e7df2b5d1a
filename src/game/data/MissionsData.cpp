/*
 * Owns the missions in one vector and builds a parallel list of interface pointers into it, so
 * that vector must not grow or be reordered after construction. Lookups scan in authored order.
 */
#include "game/data/MissionsData.h"

namespace game {

MissionsData::MissionsData(std::string tutorialMissionId, int openedCreatureLevelRequired,
                           std::vector<MissionData> missionDatas, TimeSpan adsReduceDuration)
    : tutorialMissionId(std::move(tutorialMissionId)),
      openedCreatureLevelRequired(openedCreatureLevelRequired),
      missionDatas(std::move(missionDatas)),
      adsReduceDuration(adsReduceDuration) {
    missionViews.reserve(this->missionDatas.size());
    // this-> reaches the member; the parameter of the same name has already been moved from.
    for (const MissionData& mission : this->missionDatas) missionViews.push_back(&mission);
}

const IMissionData* MissionsData::TutorialMission() const { return TryGetData(tutorialMissionId); }

const IMissionData* MissionsData::TryGetData(std::string_view id) const {
    for (const MissionData& mission : missionDatas) {
        if (mission.Id() == id) return &mission;
    }
    return nullptr;
}

}  // namespace game

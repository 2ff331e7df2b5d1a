#pragma once

#include <string>
#include <vector>

#include "game/data/IMissionsData.h"
#include "game/data/MissionData.h"

namespace game {

// The authored missions in order, the tutorial mission and the advertisement shortening.
class MissionsData final : public IMissionsData {
public:
    MissionsData(std::string tutorialMissionId, int openedCreatureLevelRequired,
                 std::vector<MissionData> missionDatas, TimeSpan adsReduceDuration);

    MissionsData(const MissionsData&) = delete;
    MissionsData& operator=(const MissionsData&) = delete;
    // Moving keeps the missions where they are, so the views stay valid.
    MissionsData(MissionsData&&) noexcept = default;
    MissionsData& operator=(MissionsData&&) = delete;

    const IMissionData* TutorialMission() const override;
    int OpenedCreatureLevelRequired() const override { return openedCreatureLevelRequired; }
    const std::vector<const IMissionData*>& MissionDatas() const override { return missionViews; }
    TimeSpan AdsReduceDuration() const override { return adsReduceDuration; }
    const IMissionData* TryGetData(std::string_view id) const override;
    const std::string& TutorialMissionId() const { return tutorialMissionId; }
    // The same missions as MissionDatas, as their records.
    const std::vector<MissionData>& Missions() const { return missionDatas; }

private:
    std::string tutorialMissionId;
    int openedCreatureLevelRequired;
    std::vector<MissionData> missionDatas;
    std::vector<const IMissionData*> missionViews;  // the same missions, seen through IMissionData
    TimeSpan adsReduceDuration;
};

}  // namespace game

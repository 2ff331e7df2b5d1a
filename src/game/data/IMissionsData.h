#pragma once

#include <string_view>
#include <vector>

#include "game/data/IMissionData.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// The authored missions as the missions controller and manager read them.
class IMissionsData {
public:
    virtual ~IMissionsData() = default;

    // The first mission whose id is the authored tutorial mission id, or nullptr.
    virtual const IMissionData* TutorialMission() const = 0;
    // Missions open once the first planet's highest creature level reaches this.
    virtual int OpenedCreatureLevelRequired() const = 0;
    virtual const std::vector<const IMissionData*>& MissionDatas() const = 0;
    // How much one advertisement shortens the running mission.
    virtual TimeSpan AdsReduceDuration() const = 0;
    // The first mission with this id (exact comparison), or nullptr.
    virtual const IMissionData* TryGetData(std::string_view id) const = 0;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/MissionData.h"
#include "game/data/PendingReferences.h"
#include "game/data/PossibleRewardBase.h"
#include "game/data/RecordReader.h"
#include "game/data/StringMap.h"
#include "game/data/UnitAiData.h"

namespace game {

// The named records of the data file that other records refer to by name: creature behaviours
// (/UnitAiDataContainers), possible rewards (/PossibleRewardContainers) and missions
// (/MissionDataContainers). Each is converted on its first use, and every reference to the same
// name receives the same runtime object.
class StandAloneRecords final {
public:
    StandAloneRecords(RecordReader unitAiTable, RecordReader possibleRewardTable,
                      RecordReader missionTable, PendingReferences& references);

    // The behaviour named by the text field `field` of `owner`.
    std::shared_ptr<const game::UnitAiData> UnitAiData(RecordReader& owner, std::string_view field);
    // The possible reward named by the text field `field` of `owner`.
    PossibleRewardPtr PossibleReward(RecordReader& owner, std::string_view field);
    // The possible rewards named by the texts of the array field `field` of `owner`.
    std::vector<PossibleRewardPtr> PossibleRewards(RecordReader& owner, std::string_view field);
    // The mission named by `reference`, an element (at `at`) of an array of `owner`; the name
    // becomes the mission's id.
    MissionData Mission(const RecordReader::Json& reference, const RecordReader& owner,
                        const std::string& at);
    // Converts the records no other record names, so that a mistake in one is found at start too.
    void CheckUnreferenced(const std::vector<MissionData>& listedMissions);

private:
    std::string ReferenceName(const RecordReader::Json& value, const RecordReader& owner,
                              const std::string& at, RecordReader& table) const;
    std::shared_ptr<const game::UnitAiData> UnitAiDataByName(const std::string& name);
    PossibleRewardPtr PossibleRewardByName(const std::string& name);
    PossibleRewardPtr ConvertPossibleReward(RecordReader record);
    MissionData ConvertMission(const std::string& name);

    RecordReader unitAiTable;
    RecordReader possibleRewardTable;
    RecordReader missionTable;
    PendingReferences* references;
    StringMap<std::shared_ptr<const game::UnitAiData>> unitAiDatas;
    StringMap<PossibleRewardPtr> possibleRewards;
};

}  // namespace game

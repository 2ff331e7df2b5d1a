#pragma once

#include <string>

#include "game/states/DateTimeSerializable.h"
#include "game/states/IMission.h"

namespace game {

// The saved form of a mission: its end and its record's id. The record itself is not saved;
// the mission controller attaches it by id after loading.
class Mission final : public IMission {
public:
    Mission() = default;  // the empty mission that stands for none
    Mission(DateTime endTime, std::string dataId, const IMissionData* data);

    const IMissionData* Data() const override { return data; }
    void SetData(const IMissionData* missionData) { data = missionData; }
    DateTime EndTime() const override { return _endTime.Value(); }
    void ReduceEndTime(TimeSpan delta) override;
    const std::string& DataId() const { return _dataId; }
    // No id, no record and no end: what an empty saved mission object reads as.
    bool IsDefault() const;

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_endTime", _endTime);
        visit("_dataId", _dataId);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    DateTimeSerializable _endTime;
    std::string _dataId;
    const IMissionData* data = nullptr;  // not owned; the database's record
};

}  // namespace game

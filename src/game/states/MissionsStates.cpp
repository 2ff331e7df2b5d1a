/*
 * Saves and restores the current mission as a single member.
 */
#include "game/states/MissionsStates.h"

#include "game/states/StatesJson.h"

namespace game {

void MissionsStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("_currentMission");
    if (_currentMission) {
        _currentMission->Write(writer);
    } else {
        Mission none;
        none.Write(writer);
    }
    writer.EndObject();
}

void MissionsStates::Read(const JsonNode& node) {
    // An absent member leaves the current mission alone. Reading into a new object first means a
    // failed read does too.
    if (const auto mission = node.Member("_currentMission")) {
        auto read = std::make_unique<Mission>();
        read->Read(*mission);
        _currentMission = std::move(read);
    }
}

}  // namespace game

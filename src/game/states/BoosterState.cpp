#include "game/states/BoosterState.h"

#include "game/states/StatesJson.h"

namespace game {

void BoosterState::Write(JsonWriter& writer) {
    _endTime.SetValue(_endTimeProp.Value());
    writer.BeginObject();
    WriteMember(writer, "_endTime", _endTime);
    writer.EndObject();
}

void BoosterState::Read(const JsonNode& node) {
    ReadMember(node, "_endTime", _endTime);
    _endTimeProp.SetValue(_endTime.Value());
}

}  // namespace game

/*
 * Copies the observable end time into its saved twin before writing and back after reading, so the
 * two agree.
 */
#include "game/states/BoosterState.h"

#include "game/states/StatesJson.h"

namespace game {

void BoosterState::Write(JsonWriter& writer) {
    _endTime.SetValue(_endTimeProp.Value());
    WriteMembers(writer, *this);
}

void BoosterState::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    _endTimeProp.SetValue(_endTime.Value());
}

}  // namespace game

/*
 * Carries the creature count between its live property and the saved member.
 */
#include "game/states/UnitState.h"

#include "game/states/StatesJson.h"

namespace game {

void UnitState::Write(JsonWriter& writer) {
    // Members visits `_count`, so the live value must reach it first.
    _count = _countProp.Value();
    WriteMembers(writer, *this);
}

void UnitState::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    _countProp = NotifyProperty<int>(_count);
}

}  // namespace game

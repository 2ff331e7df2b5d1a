/*
 * Writes and reads the position by name; the name must match the one in BaseMembers for the saves
 * to agree.
 */
#include "game/states/EraObjectStateBase.h"

#include "game/states/StatesJson.h"

namespace game {

void EraObjectStateBase::WriteBaseMembers(JsonWriter& writer) {
    WriteMember(writer, "_position", _position);
}

void EraObjectStateBase::ReadBaseMembers(const JsonNode& node) {
    ReadMember(node, "_position", _position);
}

}  // namespace game

/*
 * Saves and loads the VIP root by its member list.
 */
#include "game/states/VipStates.h"

#include "game/states/StatesJson.h"

namespace game {

void VipStates::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void VipStates::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

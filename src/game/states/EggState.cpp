/*
 * Writes and reads an egg through the one member list, which holds just the base members.
 */
#include "game/states/EggState.h"

#include "game/states/StatesJson.h"

namespace game {

void EggState::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void EggState::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

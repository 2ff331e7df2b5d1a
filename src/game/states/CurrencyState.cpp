/*
 * Writes and reads through the one member list, so both use the same names.
 */
#include "game/states/CurrencyState.h"

#include "game/states/StatesJson.h"

namespace game {

void CurrencyState::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void CurrencyState::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

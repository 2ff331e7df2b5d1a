/*
 * Both directions walk Members, so a coordinate missing from the text keeps its current value.
 */
#include "game/states/RelativeScreenPosition.h"

#include "game/states/StatesJson.h"

namespace game {

void RelativeScreenPosition::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void RelativeScreenPosition::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

/*
 * Passes one member list to the JSON helpers; a missing member keeps its value.
 */
#include "game/states/PrivacyPolicyStates.h"

#include "game/states/StatesJson.h"

namespace game {

void PrivacyPolicyStates::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void PrivacyPolicyStates::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

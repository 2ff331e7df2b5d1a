#include "game/states/PrivacyPolicyStates.h"

#include "game/states/StatesJson.h"

namespace game {

void PrivacyPolicyStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_accepted", _accepted);
    writer.EndObject();
}

void PrivacyPolicyStates::Read(const JsonNode& node) { ReadMember(node, "_accepted", _accepted); }

}  // namespace game

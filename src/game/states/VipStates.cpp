#include "game/states/VipStates.h"

#include "game/states/StatesJson.h"

namespace game {

void VipStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_lastDailyRewardClaimDate", _lastDailyRewardClaimDate);
    writer.EndObject();
}

void VipStates::Read(const JsonNode& node) {
    ReadMember(node, "_lastDailyRewardClaimDate", _lastDailyRewardClaimDate);
}

}  // namespace game

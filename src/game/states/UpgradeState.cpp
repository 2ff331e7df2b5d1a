#include "game/states/UpgradeState.h"

#include "game/states/StatesJson.h"

namespace game {

void UpgradeState::Write(JsonWriter& writer) {
    _upgradeLevel = _upgradeLevelProp.Value();
    writer.BeginObject();
    WriteMember(writer, "_upgradeLevel", _upgradeLevel);
    writer.EndObject();
}

void UpgradeState::Read(const JsonNode& node) {
    ReadMember(node, "_upgradeLevel", _upgradeLevel);
    _upgradeLevelProp.SetValue(_upgradeLevel);
}

}  // namespace game

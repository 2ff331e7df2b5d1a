/*
 * Saves and loads one upgrade's level.
 */
#include "game/states/UpgradeState.h"

#include "game/states/StatesJson.h"

namespace game {

void UpgradeState::Write(JsonWriter& writer) {
    // IncrementUpgradeLevel changes only the property, so `_upgradeLevel` is out of date until
    // this copy.
    _upgradeLevel = _upgradeLevelProp.Value();
    WriteMembers(writer, *this);
}

void UpgradeState::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    _upgradeLevelProp.SetValue(_upgradeLevel);
}

}  // namespace game

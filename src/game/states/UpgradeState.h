#pragma once

#include "game/foundation/NotifyProperty.h"

namespace game {

class JsonNode;
class JsonWriter;

// How far the player bought one upgrade of a planet: the index of the highest bought level,
// -1 when none. The live level is observable; it is saved as `_upgradeLevel`.
class UpgradeState final {
public:
    const INotifyPropertyReadOnly<int>& UpgradeLevel() const { return _upgradeLevelProp; }
    void IncrementUpgradeLevel() { _upgradeLevelProp.SetValue(_upgradeLevelProp.Value() + 1); }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_upgradeLevel", _upgradeLevel);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    int _upgradeLevel = -1;
    NotifyProperty<int> _upgradeLevelProp{-1};
};

}  // namespace game

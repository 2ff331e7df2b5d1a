#pragma once

namespace game {

// Writes the player's settings to the preference store after a change.
class ISettingsStatesSaver {
public:
    virtual ~ISettingsStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game

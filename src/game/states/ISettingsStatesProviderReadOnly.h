#pragma once

#include "game/states/ISettingsStatesSaver.h"

namespace game {

class SettingsStates;

// Gives the player's settings once loaded, and saves them.
class ISettingsStatesProviderReadOnly : public ISettingsStatesSaver {
public:
    virtual SettingsStates& States() const = 0;
};

}  // namespace game

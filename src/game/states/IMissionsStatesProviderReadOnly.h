#pragma once

#include "game/states/IMissionsStates.h"
#include "game/states/IMissionsStatesSaver.h"

namespace game {

// Gives the running mission once loaded, and saves it.
class IMissionsStatesProviderReadOnly : public IMissionsStatesSaver {
public:
    virtual IMissionsStates& States() const = 0;
};

}  // namespace game

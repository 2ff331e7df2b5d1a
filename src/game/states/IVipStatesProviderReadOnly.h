#pragma once

#include "game/states/IVipStates.h"
#include "game/states/IVipStatesSaver.h"

namespace game {

// Gives the VIP day once loaded, and saves it.
class IVipStatesProviderReadOnly : public IVipStatesSaver {
public:
    virtual IVipStates& States() const = 0;
};

}  // namespace game

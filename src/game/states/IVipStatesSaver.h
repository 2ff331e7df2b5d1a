#pragma once

namespace game {

// Writes the VIP day to the preference store after a change that must survive.
class IVipStatesSaver {
public:
    virtual ~IVipStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game

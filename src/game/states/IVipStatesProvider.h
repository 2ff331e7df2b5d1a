#pragma once

namespace game {

// Loads the saved VIP day at start.
class IVipStatesProvider {
public:
    virtual ~IVipStatesProvider() = default;
    virtual void Load() = 0;
};

}  // namespace game

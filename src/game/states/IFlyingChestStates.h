#pragma once

#include "game/foundation/DateTime.h"

namespace game {

// When the flying chest was last opened.
class IFlyingChestStates {
public:
    virtual ~IFlyingChestStates() = default;
    virtual DateTime LastOpenChestTime() const = 0;
    virtual void SetLastOpenChestTime(DateTime time) = 0;
};

}  // namespace game

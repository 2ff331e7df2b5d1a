#pragma once

#include "game/foundation/DateTime.h"

namespace game {

// The clock every game timer reads.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime Time() const = 0;
};

}  // namespace game

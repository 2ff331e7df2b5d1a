#pragma once

#include "game/foundation/TimeSpan.h"

namespace game {

// How a currency refills by itself: RecoverValue more every RecoverInterval.
class AutoRecoverableData final {
public:
    AutoRecoverableData(TimeSpan recoverInterval, int recoverValue)
        : recoverInterval(recoverInterval), recoverValue(recoverValue) {}

    TimeSpan RecoverInterval() const { return recoverInterval; }
    int RecoverValue() const { return recoverValue; }

private:
    TimeSpan recoverInterval;
    int recoverValue;
};

}  // namespace game

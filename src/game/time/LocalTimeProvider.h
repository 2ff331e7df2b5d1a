#pragma once

#include "game/core/ITimeProvider.h"

namespace game {

// The device's local clock. The game's timers use the in-game clock instead, so that changing
// the device's date moves nothing; this one is for tools and the start-up fallback.
class LocalTimeProvider final : public ITimeProvider {
public:
    DateTime Time() const override { return DateTime::Now(); }
};

}  // namespace game

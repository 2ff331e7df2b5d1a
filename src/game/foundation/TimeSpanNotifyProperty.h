#pragma once

#include "game/foundation/NotifyProperty.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// An observable duration (time left of a booster or a mission); starts at zero. An equal tick
// count is no change.
class TimeSpanNotifyProperty final : public NotifyProperty<TimeSpan> {
public:
    using NotifyProperty::NotifyProperty;
};

}  // namespace game

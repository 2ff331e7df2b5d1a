#pragma once

#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpan.h"

namespace game {

class IMissionData;

// A running (or ended but unclaimed) mission: its record and when it ends.
class IMission {
public:
    virtual ~IMission() = default;
    // The mission's record; none until it is attached by id after loading.
    virtual const IMissionData* Data() const = 0;
    virtual DateTime EndTime() const = 0;
    // Moves the end `delta` earlier, but never before the minimum date-time.
    virtual void ReduceEndTime(TimeSpan delta) = 0;
};

}  // namespace game

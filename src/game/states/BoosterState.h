#pragma once

#include "game/foundation/DateTimeNotifyProperty.h"
#include "game/states/DateTimeSerializable.h"

namespace game {

// When the booster of one type stops working (the minimum date-time when none ran). The live
// end time is observable; it is saved as `_endTime`.
class BoosterState final {
public:
    DateTimeNotifyProperty& EndTime() { return _endTimeProp; }
    const DateTimeNotifyProperty& EndTime() const { return _endTimeProp; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_endTime", _endTime);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    DateTimeSerializable _endTime;
    DateTimeNotifyProperty _endTimeProp;
};

}  // namespace game

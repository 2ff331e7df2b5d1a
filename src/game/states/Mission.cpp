/*
 * Lets a mission's end be moved earlier and passes its saved members to the shared JSON helpers.
 */
#include "game/states/Mission.h"

#include "game/states/StatesJson.h"

namespace game {

Mission::Mission(DateTime endTime, std::string dataId, const IMissionData* data)
    : _endTime(endTime), _dataId(std::move(dataId)), data(data) {}

void Mission::ReduceEndTime(TimeSpan delta) {
    const DateTime end = _endTime.Value();
    // Compares the time left above the minimum before subtracting, so a large delta stops at the
    // minimum instead of going below it.
    if (end - DateTime::MinValue() > delta) {
        _endTime.SetValue(end - delta);
    } else {
        _endTime.SetValue(DateTime::MinValue());
    }
}

bool Mission::IsDefault() const {
    return _dataId.empty() && data == nullptr && _endTime.Value().Ticks() == 0;
}

void Mission::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void Mission::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/DateTime.h"

namespace game {

class JsonNode;
class JsonWriter;

// An instant in its saved form: `_valueStr`, the tick count in decimal, empty for the minimum
// date-time. No time-zone kind is saved. A date-time text instead of a tick count still reads.
class DateTimeSerializable final {
public:
    DateTimeSerializable() = default;
    explicit DateTimeSerializable(DateTime value) : value(value) {}

    DateTime Value() const { return value; }
    void SetValue(DateTime newValue) { value = newValue; }
    const std::string& ValueText() const { return _valueStr; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_valueStr", _valueStr);
    }
    void Write(JsonWriter& writer);
    // The latest instant a save may hold: the game adds timers, boosters and play time to saved
    // instants, and they need room to run before the end of the calendar (year 9999).
    static DateTime LatestRunnable();

    // A tick count outside the years 1 to 9999, or any instant after LatestRunnable, throws
    // StatesFormatError; any other text that is neither a tick count nor a date-time leaves the
    // minimum date-time.
    void Read(const JsonNode& node);

private:
    void BeforeSave();
    void AfterLoad(const JsonNode& node);

    std::string _valueStr;
    DateTime value;
};

}  // namespace game

#pragma once

#include "game/states/BigIntegerSerializable.h"
#include "game/states/DateTimeSerializable.h"

namespace game {

// The saved balance of one currency, its last refill moment (for a currency that refills by
// itself) and whether a change ever left it at zero.
class CurrencyState final {
public:
    const BigInteger& Value() const { return _value.Value(); }
    void SetValue(BigInteger value) { _value.SetValue(std::move(value)); }
    DateTime LastRecoverTime() const { return _lastRecoverTime.Value(); }
    void SetLastRecoverTime(DateTime time) { _lastRecoverTime.SetValue(time); }
    bool WasEmpty() const { return _wasEmpty; }
    void SetWasEmpty(bool wasEmpty) { _wasEmpty = wasEmpty; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_value", _value);
        visit("_lastRecoverTime", _lastRecoverTime);
        visit("_wasEmpty", _wasEmpty);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    BigIntegerSerializable _value;
    DateTimeSerializable _lastRecoverTime;
    bool _wasEmpty = false;
};

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/BigInteger.h"

namespace game {

class JsonNode;
class JsonWriter;

// A BigInteger in its saved form: the decimal text `_valueStr`. The text is rewritten only when
// it no longer reads as the value, so a saved text (leading zeros and all) survives a save that
// did not change the number.
class BigIntegerSerializable final {
public:
    BigIntegerSerializable() = default;
    explicit BigIntegerSerializable(BigInteger value) : value(std::move(value)) {}

    const BigInteger& Value() const { return value; }
    void SetValue(BigInteger newValue) { value = std::move(newValue); }
    const std::string& ValueText() const { return _valueStr; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_valueStr", _valueStr);
    }
    void Write(JsonWriter& writer);
    // A text that is not a decimal integer leaves the value as it was.
    void Read(const JsonNode& node);

private:
    void BeforeSave();
    void AfterLoad(const JsonNode& node);

    std::string _valueStr;
    BigInteger value;
};

}  // namespace game

/*
 * Keeps a number and its decimal text in step: the text is refreshed before writing and parsed
 * after reading.
 */
#include "game/states/BigIntegerSerializable.h"

#include "game/states/StatesJson.h"

namespace game {

void BigIntegerSerializable::Write(JsonWriter& writer) {
    BeforeSave();
    WriteMembers(writer, *this);
}

void BigIntegerSerializable::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    AfterLoad();
}

void BigIntegerSerializable::BeforeSave() {
    BigInteger written;
    // With the value 120, a loaded "00120" stays as it is; once the value is 121 the text becomes
    // "121".
    if (BigInteger::TryParse(_valueStr, written) && written == value) return;
    _valueStr.clear();
    value.AppendTo(_valueStr);
}

void BigIntegerSerializable::AfterLoad() {
    BigInteger read;
    if (BigInteger::TryParse(_valueStr, read)) value = std::move(read);
}

}  // namespace game

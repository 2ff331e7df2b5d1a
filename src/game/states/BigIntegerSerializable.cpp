/*
 * Converts between the number and its saved text around the member-wise JSON write and read: the
 * text is brought up to date before writing and parsed after reading.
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
    AfterLoad(node);
}

void BigIntegerSerializable::BeforeSave() {
    BigInteger written;
    if (BigInteger::TryParse(_valueStr, written) && written == value) return;
    // AppendTo adds to what is there, so the old text must go first: 007 with a value of 8 becomes
    // 8.
    _valueStr.clear();
    value.AppendTo(_valueStr);
}

void BigIntegerSerializable::AfterLoad(const JsonNode& node) {
    BigInteger read;
    if (BigInteger::TryParse(_valueStr, read)) {
        value = std::move(read);
    } else if (!_valueStr.empty()) {
        // An amount that cannot be read is damage, not a zero.
        node.Fail("the amount \"" + _valueStr.substr(0, 40) + (_valueStr.size() > 40 ? "..." : "") +
                  "\" is no whole number");
    }
}

}  // namespace game

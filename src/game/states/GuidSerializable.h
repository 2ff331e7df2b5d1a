#pragma once

#include "game/foundation/Guid.h"

namespace game {

class JsonNode;
class JsonWriter;

// A GUID in its saved form: `_bytes`, its 16 bytes with the first three fields little-endian.
class GuidSerializable final {
public:
    GuidSerializable() = default;
    explicit GuidSerializable(const Guid& value) : value(value) {}

    const Guid& Value() const { return value; }
    void SetValue(const Guid& newValue) { value = newValue; }

    void Write(JsonWriter& writer);
    // Anything but 16 integers from 0 to 255 throws StatesFormatError.
    void Read(const JsonNode& node);

private:
    Guid value;
};

}  // namespace game

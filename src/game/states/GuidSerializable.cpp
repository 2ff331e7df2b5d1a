/*
 * Converts a GUID to and from a JSON object whose "_bytes" array holds its bytes as plain
 * integers, in the order Guid gives them.
 */
#include "game/states/GuidSerializable.h"

#include <vector>

#include "game/states/StatesJson.h"

namespace game {

void GuidSerializable::Write(JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("_bytes");
    writer.BeginArray();
    for (const std::uint8_t byte : value.ToByteArray()) writer.Int(byte);
    writer.EndArray();
    writer.EndObject();
}

void GuidSerializable::Read(const JsonNode& node) {
    const auto bytesNode = node.Member("_bytes");
    if (!bytesNode) {
        node.Fail("a GUID needs its 16 \"_bytes\"");
    }
    const std::size_t size = bytesNode->ArraySize();
    if (size != Guid::Bytes().size()) {
        bytesNode->Fail("a GUID has 16 bytes, not " + std::to_string(size));
    }
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bytesNode->Element(i).AsInteger(0, 255));
    }
    // Assigned only after the presence, count and range checks have passed, so a failed read
    // throws and leaves the previous GUID in place.
    value = Guid::FromByteArray(bytes.data(), bytes.size());
}

}  // namespace game

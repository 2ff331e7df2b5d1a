#include "game/states/RelativeScreenPosition.h"

#include "game/states/StatesJson.h"

namespace game {

void RelativeScreenPosition::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "x", x);
    WriteMember(writer, "y", y);
    writer.EndObject();
}

void RelativeScreenPosition::Read(const JsonNode& node) {
    ReadMember(node, "x", x);
    ReadMember(node, "y", y);
}

}  // namespace game

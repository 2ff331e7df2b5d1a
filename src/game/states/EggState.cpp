#include "game/states/EggState.h"

#include "game/states/StatesJson.h"

namespace game {

void EggState::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteBaseMembers(writer);
    writer.EndObject();
}

void EggState::Read(const JsonNode& node) {
    node.ExpectObject();
    ReadBaseMembers(node);
}

}  // namespace game

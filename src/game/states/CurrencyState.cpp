#include "game/states/CurrencyState.h"

#include "game/states/StatesJson.h"

namespace game {

void CurrencyState::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_value", _value);
    WriteMember(writer, "_lastRecoverTime", _lastRecoverTime);
    WriteMember(writer, "_wasEmpty", _wasEmpty);
    writer.EndObject();
}

void CurrencyState::Read(const JsonNode& node) {
    ReadMember(node, "_value", _value);
    ReadMember(node, "_lastRecoverTime", _lastRecoverTime);
    ReadMember(node, "_wasEmpty", _wasEmpty);
}

}  // namespace game

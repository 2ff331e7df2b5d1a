#include "game/states/UnitState.h"

#include "game/states/StatesJson.h"

namespace game {

void UnitState::Write(JsonWriter& writer) {
    _count = _countProp.Value();
    writer.BeginObject();
    WriteBaseMembers(writer);
    WriteMember(writer, "_dataId", _dataId);
    WriteMember(writer, "_inBox", _inBox);
    WriteMember(writer, "_count", _count);
    writer.EndObject();
}

void UnitState::Read(const JsonNode& node) {
    node.ExpectObject();
    ReadBaseMembers(node);
    ReadMember(node, "_dataId", _dataId);
    ReadMember(node, "_inBox", _inBox);
    ReadMember(node, "_count", _count);
    _countProp = NotifyProperty<int>(_count);
}

}  // namespace game

#include "game/states/UserFlowStates.h"

#include <algorithm>

#include "game/states/StatesJson.h"

namespace game {

bool UserFlowStates::IsEventSended(const std::string& eventName) const {
    return std::find(_sendedEvents.begin(), _sendedEvents.end(), eventName) != _sendedEvents.end();
}

void UserFlowStates::AddSendedEvent(const std::string& eventName) {
    if (!IsEventSended(eventName)) _sendedEvents.push_back(eventName);
}

void UserFlowStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_sendedEvents", _sendedEvents);
    WriteMember(writer, "_firstEnterTime", _firstEnterTime);
    writer.EndObject();
}

void UserFlowStates::Read(const JsonNode& node) {
    ReadMember(node, "_sendedEvents", _sendedEvents);
    ReadMember(node, "_firstEnterTime", _firstEnterTime);
}

}  // namespace game

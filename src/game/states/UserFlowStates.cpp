/*
 * Remembers the reported events by name and saves them together with the first start's time.
 */
#include "game/states/UserFlowStates.h"

#include <algorithm>

#include "game/states/StatesJson.h"

namespace game {

bool UserFlowStates::IsEventSended(const std::string& eventName) const {
    // An exact, case-sensitive comparison over the whole list.
    return std::find(_sendedEvents.begin(), _sendedEvents.end(), eventName) != _sendedEvents.end();
}

void UserFlowStates::AddSendedEvent(const std::string& eventName) {
    // A repeated name keeps its first place.
    if (!IsEventSended(eventName)) _sendedEvents.push_back(eventName);
}

void UserFlowStates::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void UserFlowStates::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

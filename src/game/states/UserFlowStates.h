#pragma once

#include <string>
#include <vector>

#include "game/states/DateTimeSerializable.h"

namespace game {

// The saved root "UserFlowStates": which user-flow events were already reported (each once)
// and the in-game time of the first start.
class UserFlowStates final {
public:
    bool IsEventSended(const std::string& eventName) const;
    // Appends the name unless it is already there.
    void AddSendedEvent(const std::string& eventName);
    const std::vector<std::string>& SendedEvents() const { return _sendedEvents; }
    DateTime FirstEnterTime() const { return _firstEnterTime.Value(); }
    void SetFirstEnterTime(DateTime time) { _firstEnterTime.SetValue(time); }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_sendedEvents", _sendedEvents);
        visit("_firstEnterTime", _firstEnterTime);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::vector<std::string> _sendedEvents;
    DateTimeSerializable _firstEnterTime;
};

}  // namespace game

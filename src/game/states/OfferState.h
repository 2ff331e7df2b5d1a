#pragma once

#include <string>

#include "game/states/DateTimeSerializable.h"
#include "game/states/GuidSerializable.h"

namespace game {

// An offer that was started: its own id, the offer record's id, when and on which planet it
// started, and whether it was bought.
class OfferState final {
public:
    OfferState() = default;
    // `id` is a fresh GUID (Guid::NewGuid of the game's random source).
    OfferState(const Guid& id, const Guid& dataId, DateTime startTime, std::string planetId);

    const Guid& Id() const { return _id.Value(); }
    const Guid& DataId() const { return _dataId.Value(); }
    DateTime StartTime() const { return _startTime.Value(); }
    const std::string& PlanetId() const { return _planetId; }
    bool Buyed() const { return buyed; }
    void SetBuyed(bool bought) { buyed = bought; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_id", _id);
        visit("_dataId", _dataId);
        visit("_startTime", _startTime);
        visit("_planetId", _planetId);
        visit("Buyed", buyed);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    GuidSerializable _id;
    GuidSerializable _dataId;
    DateTimeSerializable _startTime;
    std::string _planetId;
    bool buyed = false;  // saved as "Buyed"
};

}  // namespace game

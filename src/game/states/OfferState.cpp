#include "game/states/OfferState.h"

#include "game/states/StatesJson.h"

namespace game {

OfferState::OfferState(const Guid& id, const Guid& dataId, DateTime startTime, std::string planetId)
    : _id(id), _dataId(dataId), _startTime(startTime), _planetId(std::move(planetId)) {}

void OfferState::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_id", _id);
    WriteMember(writer, "_dataId", _dataId);
    WriteMember(writer, "_startTime", _startTime);
    WriteMember(writer, "_planetId", _planetId);
    WriteMember(writer, "Buyed", buyed);
    writer.EndObject();
}

void OfferState::Read(const JsonNode& node) {
    ReadMember(node, "_id", _id);
    ReadMember(node, "_dataId", _dataId);
    ReadMember(node, "_startTime", _startTime);
    ReadMember(node, "_planetId", _planetId);
    ReadMember(node, "Buyed", buyed);
}

}  // namespace game

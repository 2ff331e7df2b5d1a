/*
 * Stores what is known when an offer starts and leaves both saving directions to the helpers that
 * walk Members.
 */
#include "game/states/OfferState.h"

#include "game/states/StatesJson.h"

namespace game {

OfferState::OfferState(const Guid& id, const Guid& dataId, DateTime startTime, std::string planetId)
    : _id(id), _dataId(dataId), _startTime(startTime), _planetId(std::move(planetId)) {}

void OfferState::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void OfferState::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

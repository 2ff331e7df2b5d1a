/*
 * Joins two referenced sources into one offer: identity, start and planet come from the saved
 * state, the duration from the authored data. It owns neither, so both must outlive it.
 */
#include "game/offers/OfferController.h"

#include "game/data/OfferDataBase.h"
#include "game/states/OfferState.h"

namespace game {

OfferController::OfferController(OfferState& state, const OfferDataBase& data)
    : state(state), data(data) {}

const Guid& OfferController::Id() const { return state.Id(); }

DateTime OfferController::StartTime() const { return state.StartTime(); }

TimeSpan OfferController::Duration() const { return data.Duration(); }

const std::string& OfferController::PlanetId() const { return state.PlanetId(); }

const IOfferData& OfferController::Data() const { return data; }

}  // namespace game

#pragma once

#include "game/offers/IOffer.h"

namespace game {

class OfferDataBase;
class OfferState;

// A running offer over its saved state and its authored data.
class OfferController final : public IOffer {
public:
    OfferController(OfferState& state, const OfferDataBase& data);

    OfferState& State() const { return state; }

    const Guid& Id() const override;
    DateTime StartTime() const override;
    TimeSpan Duration() const override;
    const std::string& PlanetId() const override;
    const IOfferData& Data() const override;

private:
    OfferState& state;
    const OfferDataBase& data;
};

}  // namespace game

#pragma once

#include "game/data/OfferDataBase.h"

namespace game {

// Offered once per planet when it reaches creature number UnitNumber (1-based); grants that
// creature Count times.
class MultiplyBonusOfferData final : public OfferDataBase {
public:
    MultiplyBonusOfferData(Guid id, TimeSpan duration, std::string productId, std::string price,
                           std::string iconTemplate, int unitNumber, int count)
        : OfferDataBase(id, duration, std::move(productId), std::move(price),
                        std::move(iconTemplate)),
          unitNumber(unitNumber),
          count(count) {}

    int UnitNumber() const { return unitNumber; }
    int Count() const { return count; }
    const char* KindName() const override { return "MultiplyBonusOfferData"; }

private:
    int unitNumber;
    int count;
};

}  // namespace game

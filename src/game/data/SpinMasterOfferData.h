/*
 * Adds one number to the fields OfferDataBase keeps: the constructor passes the common ones down
 * and stores only the spin count here.
 */
#pragma once

#include "game/data/OfferDataBase.h"

namespace game {

// Raises the spin cap by AddMaxSpinCount for good.
class SpinMasterOfferData final : public OfferDataBase {
public:
    SpinMasterOfferData(Guid id, TimeSpan duration, std::string productId, std::string price,
                        std::string iconTemplate, int addMaxSpinCount)
        : OfferDataBase(id, duration, std::move(productId), std::move(price),
                        std::move(iconTemplate)),
          addMaxSpinCount(addMaxSpinCount) {}

    int AddMaxSpinCount() const { return addMaxSpinCount; }
    // A literal, so the pointer stays valid for the whole run.
    const char* KindName() const override { return "SpinMasterOfferData"; }

private:
    int addMaxSpinCount;
};

}  // namespace game

/*
 * Extends the common offer fields with a currency reward and a level threshold. The object only
 * stores the terms; it neither compares the level nor pays the reward.
 */
#pragma once

#include "game/data/OfferDataBase.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// A pack of hard currency offered once, when a planet first reaches UnitLevelRequired.
class StarterKitOfferData final : public OfferDataBase {
public:
    // The first five arguments go to OfferDataBase; the reward and the level stay here, stored as
    // given without a range check.
    StarterKitOfferData(Guid id, TimeSpan duration, std::string productId, std::string price,
                        std::string iconTemplate, CurrencyValue reward, int unitLevelRequired)
        : OfferDataBase(id, duration, std::move(productId), std::move(price),
                        std::move(iconTemplate)),
          reward(std::move(reward)),
          unitLevelRequired(unitLevelRequired) {}

    const CurrencyValue& Reward() const { return reward; }  // in "Hard"
    int UnitLevelRequired() const { return unitLevelRequired; }
    const char* KindName() const override { return "StarterKitOfferData"; }

private:
    CurrencyValue reward;
    int unitLevelRequired;
};

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "game/data/RouletteSlotData.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// The roulette: the two prices of a spin, its symbols in draw order, and the creature level
// from which it is available.
class RouletteData final {
public:
    RouletteData(CurrencyValue defaultPrice, CurrencyValue alternativePrice,
                 std::vector<RouletteSlotData> rouletteSlotDatas, int unitLevelRequired)
        : defaultPrice(std::move(defaultPrice)),
          alternativePrice(std::move(alternativePrice)),
          rouletteSlotDatas(std::move(rouletteSlotDatas)),
          unitLevelRequired(unitLevelRequired) {}

    const CurrencyValue& DefaultPrice() const { return defaultPrice; }
    const CurrencyValue& AlternativePrice() const { return alternativePrice; }
    const std::vector<RouletteSlotData>& RouletteSlotDatas() const { return rouletteSlotDatas; }
    int UnitLevelRequired() const { return unitLevelRequired; }

    // The first symbol with this id (exact comparison), or nullptr.
    const RouletteSlotData* GetRouletteSlotData(std::string_view id) const;

private:
    CurrencyValue defaultPrice;
    CurrencyValue alternativePrice;
    std::vector<RouletteSlotData> rouletteSlotDatas;
    int unitLevelRequired;
};

}  // namespace game

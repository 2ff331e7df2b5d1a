#pragma once

#include <string>

#include "game/data/BoosterTypes.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// A booster sold in the market for hard currency.
class BoosterMarketEntryData final {
public:
    BoosterMarketEntryData(BoosterTypes type, std::string name, std::string icon,
                           std::string description, TimeSpan duration, CurrencyValue price)
        : type(type),
          name(std::move(name)),
          icon(std::move(icon)),
          description(std::move(description)),
          duration(duration),
          price(std::move(price)) {}

    BoosterTypes Type() const { return type; }
    const std::string& Name() const { return name; }                // localization key
    const std::string& Icon() const { return icon; }                // sprite name
    const std::string& Description() const { return description; }  // localization key
    TimeSpan Duration() const { return duration; }        // how long a bought booster runs
    const CurrencyValue& Price() const { return price; }  // in "Hard"

private:
    BoosterTypes type;
    std::string name;
    std::string icon;
    std::string description;
    TimeSpan duration;
    CurrencyValue price;
};

}  // namespace game

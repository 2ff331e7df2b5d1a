#pragma once

#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

// Soft currency bought with hard currency: Modificator seconds of the current income.
class SoftCurrencyMarketEntryData final {
public:
    SoftCurrencyMarketEntryData(std::string name, std::string icon, int modificator,
                                CurrencyValue price)
        : name(std::move(name)),
          icon(std::move(icon)),
          modificator(modificator),
          price(std::move(price)) {}

    const std::string& Name() const { return name; }  // localization key
    const std::string& Icon() const { return icon; }  // sprite name
    int Modificator() const { return modificator; }
    const CurrencyValue& Price() const { return price; }  // in "Hard"

private:
    std::string name;
    std::string icon;
    int modificator;
    CurrencyValue price;
};

}  // namespace game

#pragma once

#include "game/foundation/CurrencyValue.h"

namespace game {

// What one level of an upgrade costs. Soft prices already include the planet's upgrade price
// multiplier.
class UpgradeLevelBase {
public:
    explicit UpgradeLevelBase(CurrencyValue price) : price(std::move(price)) {}
    virtual ~UpgradeLevelBase() = default;

    const CurrencyValue& Price() const { return price; }

private:
    CurrencyValue price;
};

}  // namespace game

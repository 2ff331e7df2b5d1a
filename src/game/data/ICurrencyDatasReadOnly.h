#pragma once

#include <string_view>
#include <vector>

#include "game/data/CurrencyData.h"

namespace game {

// The currencies as the economy reads them.
class ICurrencyDatasReadOnly {
public:
    virtual ~ICurrencyDatasReadOnly() = default;

    // All currencies in authored order.
    virtual const std::vector<CurrencyData>& Values() const = 0;
    // Throws MissingKeyError for a key that is not a currency.
    virtual const CurrencyData& GetCurrencyData(std::string_view key) const = 0;
};

}  // namespace game

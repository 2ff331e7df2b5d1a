#pragma once

#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

// A hard-currency pack as the market window shows it.
class IHardCurrencyMarketEntryDataReadOnly {
public:
    virtual ~IHardCurrencyMarketEntryDataReadOnly() = default;

    virtual const std::string& Name() const = 0;       // localization key
    virtual const std::string& Icon() const = 0;       // sprite name
    virtual const CurrencyValue& Reward() const = 0;   // in "Hard"
    virtual const std::string& Price() const = 0;      // the store's price text, "-" until known
    virtual const std::string& ProductId() const = 0;  // empty for the advertisement pack
};

}  // namespace game

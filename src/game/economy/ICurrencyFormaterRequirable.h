#pragma once

namespace game {

class ICurrencyFormater;

// A control that shows amounts; its window hands it the amount formatter.
class ICurrencyFormaterRequirable {
public:
    virtual ~ICurrencyFormaterRequirable() = default;
    virtual void SetCurrencyFormater(ICurrencyFormater* currencyFormater) = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

// The VIP subscription's terms as its controller and window read them.
class IVipDataReadOnly {
public:
    virtual ~IVipDataReadOnly() = default;

    virtual int TrialDays() const = 0;
    virtual const std::string& Price() const = 0;     // store price text of "vip", "-" until known
    virtual int SoftCurrencyRate() const = 0;         // creature income multiplier while subscribed
    virtual float HardCurrencyBoostRate() const = 0;  // multiplier of market hard-currency packs
    virtual const CurrencyValue& HardCurrencyEveryDayBonus() const = 0;  // daily, in "Hard"
};

}  // namespace game

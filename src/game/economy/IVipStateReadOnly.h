#pragma once

#include "game/data/IVipDataReadOnly.h"
#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// What incomes need of the VIP subscription: whether it is active and its terms (the income
// multiplier among them). The VIP controller implements it.
class IVipStateReadOnly {
public:
    virtual ~IVipStateReadOnly() = default;

    virtual const INotifyPropertyReadOnly<bool>& IsSubscribed() const = 0;
    virtual const IVipDataReadOnly& VipData() const = 0;
};

}  // namespace game

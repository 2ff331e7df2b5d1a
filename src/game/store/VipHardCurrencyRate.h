#pragma once

#include "game/foundation/CurrencyValue.h"

namespace game {

class IVipStateReadOnly;

// The hard currency a paid pack gives: its reward, raised by the VIP pack boost while VIP runs
// (1.5 gives 150 for 100; the boost's percent is whole, the division truncates: 1.255 gives 125).
class VipHardCurrencyRate final {
public:
    static CurrencyValue ApplyVipHardCurrencyRate(const CurrencyValue& value, float boostRate);
    static CurrencyValue PackReward(const CurrencyValue& reward, const IVipStateReadOnly& vip);
};

}  // namespace game

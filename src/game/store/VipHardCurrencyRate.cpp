/*
 * Raises a currency amount by a whole percent in BigInteger arithmetic, for pack rewards only
 * while VIP is subscribed.
 */
#include "game/store/VipHardCurrencyRate.h"

#include <cstdint>

#include "game/economy/IVipStateReadOnly.h"

namespace game {

CurrencyValue VipHardCurrencyRate::ApplyVipHardCurrencyRate(const CurrencyValue& value,
                                                            float boostRate) {
    const auto percent = static_cast<std::int64_t>(boostRate * 100.0f);
    // Multiplying first keeps small amounts: 50 at 1.5 is 50 * 150 / 100 = 75, while dividing
    // first would give 0.
    return CurrencyValue{value.Currency, value.Value * BigInteger(percent) / BigInteger(100)};
}

CurrencyValue VipHardCurrencyRate::PackReward(const CurrencyValue& reward,
                                              const IVipStateReadOnly& vip) {
    if (!vip.IsSubscribed().Value()) return reward;
    return ApplyVipHardCurrencyRate(reward, vip.VipData().HardCurrencyBoostRate());
}

}  // namespace game

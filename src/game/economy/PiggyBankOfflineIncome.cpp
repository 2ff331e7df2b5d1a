#include "game/economy/PiggyBankOfflineIncome.h"

#include <algorithm>

namespace game {

BigInteger PiggyBankOfflineIncome::GetBoostedAmount(std::int64_t paidSeconds,
                                                    std::int64_t x4SecondsLeft,
                                                    std::int64_t x2SecondsLeft,
                                                    const BigInteger& incomePerSecond) {
    const std::int64_t paid = std::max<std::int64_t>(0, paidSeconds);
    const std::int64_t x4End = std::clamp<std::int64_t>(x4SecondsLeft, 0, paid);
    const std::int64_t x2End = std::clamp<std::int64_t>(x2SecondsLeft, 0, paid);
    const std::int64_t atFour = x4End;
    const std::int64_t atTwo = std::max<std::int64_t>(0, x2End - x4End);
    const std::int64_t atOne = paid - atFour - atTwo;
    return incomePerSecond * (BigInteger(atFour) * 4 + BigInteger(atTwo) * 2 + BigInteger(atOne));
}

}  // namespace game

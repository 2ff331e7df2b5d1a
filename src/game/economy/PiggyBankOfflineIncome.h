#pragma once

#include <cstdint>

#include "game/foundation/BigInteger.h"

namespace game {

// What the piggy bank pays for time away: the planet's booster-free income per second for each
// second away up to the piggy bank's limit, with the seconds that the income boosters still had
// to run when the player left paid at their rate (x4 first, then x2).
class PiggyBankOfflineIncome final {
public:
    PiggyBankOfflineIncome() = delete;

    // `paidSeconds` are the seconds away that the piggy bank pays for; `x4SecondsLeft` and
    // `x2SecondsLeft` are the whole seconds each booster had left at the moment of leaving.
    // The first min(paid, x4) seconds pay 4 times the income, the seconds from x4 up to x2
    // within the paid ones twice, the rest once. Negative counts count as zero.
    static BigInteger GetBoostedAmount(std::int64_t paidSeconds, std::int64_t x4SecondsLeft,
                                       std::int64_t x2SecondsLeft,
                                       const BigInteger& incomePerSecond);
};

}  // namespace game

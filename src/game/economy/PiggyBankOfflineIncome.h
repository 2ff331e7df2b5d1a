#pragma once

#include <cstdint>

#include "game/data/PiggyBankUpgradeData.h"
#include "game/economy/IUnitIncomeProvider.h"
#include "game/foundation/BigInteger.h"
#include "game/foundation/TimeSpan.h"
#include "game/states/PlanetState.h"

namespace game {

class IBoosterControllersProvider;

// What the piggy bank pays for time away: the planet's booster-free income per second for each
// second away up to the piggy bank's limit, with the seconds that the income boosters still had
// to run when the player left paid at their rate (x4 first, then x2).
class PiggyBankOfflineIncome final {
public:
    PiggyBankOfflineIncome() = delete;

    // The amount for `offlineTimeSpan` away on the planet of `planetState`, whose piggy bank
    // upgrade is `piggyBankData` at `upgradeLevel`; zero when the absence is shorter than the
    // upgrade's MinOfflineTime or the upgrade was never bought. `piggyBankIncome` gives the
    // booster-free creature incomes. Call it before the in-game clock jumps over the absence:
    // the boosters' seconds are read from their saved end times against that clock, which is
    // right even before any booster has been stepped.
    static BigInteger GetOfflineAmount(TimeSpan offlineTimeSpan,
                                       const PiggyBankUpgradeData& piggyBankData, int upgradeLevel,
                                       const PlanetState& planetState,
                                       const IUnitIncomeProvider& piggyBankIncome,
                                       const IBoosterControllersProvider& boosters);

    // The same from the figures: the paid seconds are the whole seconds away up to the
    // level's Time.
    static BigInteger GetOfflineAmount(TimeSpan offlineTimeSpan,
                                       const PiggyBankUpgradeData& piggyBankData, int upgradeLevel,
                                       const BigInteger& incomePerSecond,
                                       std::int64_t x4SecondsLeft, std::int64_t x2SecondsLeft);

    // `paidSeconds` are the seconds away that the piggy bank pays for; `x4SecondsLeft` and
    // `x2SecondsLeft` are the whole seconds each booster had left at the moment of leaving.
    // The first min(paid, x4) seconds pay 4 times the income, the seconds from x4 up to x2
    // within the paid ones twice, the rest once. Negative counts count as zero.
    static BigInteger GetBoostedAmount(std::int64_t paidSeconds, std::int64_t x4SecondsLeft,
                                       std::int64_t x2SecondsLeft,
                                       const BigInteger& incomePerSecond);
};

}  // namespace game

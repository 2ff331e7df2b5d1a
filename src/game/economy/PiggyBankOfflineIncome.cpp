/*
 * Works out the payment for time away in three stages: the planet's income per second and the
 * boosters' remaining seconds are read, the absence is cut to the level's paid time, and the paid
 * seconds are split by booster rate. The first overload gathers the figures and hands them to the
 * second, which ends in GetBoostedAmount; these last two work on plain figures, without the planet
 * or the boosters.
 */
#include "game/economy/PiggyBankOfflineIncome.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/economy/CurrencyIncomeCalculator.h"
#include "game/economy/IBoosterControllersProvider.h"

namespace game {

BigInteger PiggyBankOfflineIncome::GetOfflineAmount(TimeSpan offlineTimeSpan,
                                                    const PiggyBankUpgradeData& piggyBankData,
                                                    int upgradeLevel,
                                                    const PlanetState& planetState,
                                                    const IUnitIncomeProvider& piggyBankIncome,
                                                    const IBoosterControllersProvider& boosters) {
    if (offlineTimeSpan < piggyBankData.MinOfflineTime() || upgradeLevel < 0) return BigInteger(0);
    const BigInteger income =
        CurrencyIncomeCalculator::GetPlanetIncome(planetState, piggyBankIncome);
    const auto secondsLeft = [&boosters](BoosterTypes type) {
        return boosters.GetBoosterController(type).WholeSecondsLeft();
    };
    // Both counts have the same type, so swapping them would compile and pay the wrong rates.
    return GetOfflineAmount(offlineTimeSpan, piggyBankData, upgradeLevel, income,
                            secondsLeft(BoosterTypes::IncreaseSoftCurrencyIncome_x4),
                            secondsLeft(BoosterTypes::IncreaseSoftCurrencyIncome_x2));
}

BigInteger PiggyBankOfflineIncome::GetOfflineAmount(
    TimeSpan offlineTimeSpan, const PiggyBankUpgradeData& piggyBankData, int upgradeLevel,
    const BigInteger& incomePerSecond, std::int64_t x4SecondsLeft, std::int64_t x2SecondsLeft) {
    if (offlineTimeSpan < piggyBankData.MinOfflineTime() || upgradeLevel < 0) return BigInteger(0);
    const auto& levels = piggyBankData.UpgradeLevels();
    if (levels.empty()) return BigInteger(0);
    // Negative levels have returned above, so the cast cannot turn one into a huge index. With
    // three levels, a saved 5 becomes index 2.
    if (static_cast<std::size_t>(upgradeLevel) >= levels.size()) {
        // A saved level that the data no longer has: pay at the highest level there is.
        spdlog::warn("Piggy bank level {} is beyond its {} levels; the last one is used",
                     upgradeLevel, levels.size());
        upgradeLevel = static_cast<int>(levels.size()) - 1;
    }
    const std::int64_t offlineSeconds = offlineTimeSpan.Ticks() / TimeSpan::TicksPerSecond;
    const std::int64_t paidSeconds =
        std::min<std::int64_t>(offlineSeconds, levels[upgradeLevel].Time());
    return GetBoostedAmount(paidSeconds, x4SecondsLeft, x2SecondsLeft, incomePerSecond);
}

BigInteger PiggyBankOfflineIncome::GetBoostedAmount(std::int64_t paidSeconds,
                                                    std::int64_t x4SecondsLeft,
                                                    std::int64_t x2SecondsLeft,
                                                    const BigInteger& incomePerSecond) {
    // std::clamp needs a low bound not above the high one, so a negative count becomes zero first.
    const std::int64_t paid = std::max<std::int64_t>(0, paidSeconds);
    // The x2 seconds that overlap x4 are taken out below, as both boosters run down together. For
    // 100 paid seconds with 30 left at x4 and 50 at x2, the split is 30, 20 and 50, worth 120 + 40
    // + 50 = 210 seconds of income.
    const std::int64_t x4End = std::clamp<std::int64_t>(x4SecondsLeft, 0, paid);
    const std::int64_t x2End = std::clamp<std::int64_t>(x2SecondsLeft, 0, paid);
    const std::int64_t atFour = x4End;
    const std::int64_t atTwo = std::max<std::int64_t>(0, x2End - x4End);
    const std::int64_t atOne = paid - atFour - atTwo;
    return incomePerSecond * (BigInteger(atFour) * 4 + BigInteger(atTwo) * 2 + BigInteger(atOne));
}

}  // namespace game

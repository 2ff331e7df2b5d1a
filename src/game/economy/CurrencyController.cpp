/*
 * Keeps each currency twice, as an observable balance and as a saved state, and passes income and
 * refills through CurrencyDelta so that both copies change together. CurrencyDelta itself does not
 * write a save; Update and UpdateAutoRecoverableCurrency do so once their changes are applied.
 * Income is computed afresh from the selected planet and the unit income provider, and stays zero
 * until both exist. The refill clock lives in the saved state and is moved both by spending from a
 * full stock and by refilling.
 */
#include "game/economy/CurrencyController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "game/economy/CurrencyIncomeCalculator.h"
#include "game/economy/IBoosterControllersProvider.h"

namespace game {

CurrencyController::CurrencyController(const ICurrencyDatasReadOnly& currencyDatas,
                                       CurrencyStates& currencyStates,
                                       IGameStatesSaver& gameStatesSaver,
                                       const ITimeProvider& timeProvider,
                                       ISelectedPlanetProvider& selectedPlanetProvider)
    : currencyDatas(currencyDatas),
      currencyStates(currencyStates),
      gameStatesSaver(gameStatesSaver),
      timeProvider(timeProvider),
      selectedPlanetProvider(selectedPlanetProvider) {
    // CurrencyDelta adds to the observable balance and writes the sum to the state, so the two
    // must start equal or the first change would overwrite the saved amount.
    softCurrency.SetValue(currencyStates.GetCurrencyState(CurrencyKeys::Soft).Value());
    hardCurrency.SetValue(currencyStates.GetCurrencyState(CurrencyKeys::Hard).Value());
    spinCurrency.SetValue(currencyStates.GetCurrencyState(CurrencyKeys::Spin).Value());
}

void CurrencyController::CurrencyDelta(const CurrencyValue& delta) {
    BigIntegerNotifyProperty* balance = FindBalance(*this, delta.Currency);
    if (balance == nullptr) {
        spdlog::error("Currency delta for unknown currency \"{}\" is ignored", delta.Currency);
        return;
    }
    CurrencyState& state = currencyStates.GetCurrencyState(delta.Currency);
    const BigInteger oldValue = state.Value();
    const BigInteger newValue = balance->Value() + delta.Value;

    // The refill clock starts with the first spend that takes a full stock below its cap. A
    // stock above the cap (spins won beyond it) counts as full too; otherwise the clock would
    // still stand at the last refill and the next refill step would hand out spins at once.
    const CurrencyData& data = currencyDatas.GetCurrencyData(delta.Currency);
    const BigInteger maxCount(data.MaxCount());
    // With a cap of 10, a spend from 10 to 9 starts the clock; the next one, from 9 to 8, leaves
    // it alone, so the progress towards the next refill is kept.
    if (data.IsAutoRecoverable() && data.IsLimited() && oldValue >= maxCount &&
        newValue < maxCount) {
        state.SetLastRecoverTime(timeProvider.Time());
    }
    state.SetValue(newValue);
    if (newValue.IsZero()) state.SetWasEmpty(true);
    // Last, so that a listener reading the saved state sees it already changed.
    balance->SetValue(newValue);
}

bool CurrencyController::EnoughtCurrency(const CurrencyValue& price) const {
    const BigIntegerNotifyProperty* balance = FindBalance(*this, price.Currency);
    // An unknown currency counts as a balance of zero, so only a price of zero or less is
    // affordable in it.
    if (balance == nullptr) return BigInteger(0) >= price.Value;
    return balance->Value() >= price.Value;
}

const CurrencyData& CurrencyController::GetCurrencyData(const std::string& currencyKey) const {
    return currencyDatas.GetCurrencyData(currencyKey);
}

// Change the amount through CurrencyDelta, not on the returned state: the observable balance would
// not follow, and the next delta would overwrite the direct change.
CurrencyState& CurrencyController::GetCurrencyState(const std::string& currencyKey) {
    if (FindBalance(*this, currencyKey) == nullptr) {
        spdlog::error("No currency state for unknown currency \"{}\"", currencyKey);
        throw std::invalid_argument("Unknown currency key: " + currencyKey);
    }
    return currencyStates.GetCurrencyState(currencyKey);
}

void CurrencyController::UpdateMoneyIncome() { softCurrencyIncome.SetValue(GetMoneyIncome()); }

void CurrencyController::SetUnitPriceProvider(const IUnitIncomeProvider* provider) {
    unitIncomeProvider = provider;
}

void CurrencyController::SetBoosterControllerProvider(IBoosterControllersProvider& provider) {
    // The time left passed in is ignored; each change of it just triggers a full recalculation of
    // the income.
    auto update = [this](const TimeSpan&) { UpdateMoneyIncome(); };
    x2BoosterChanged = provider.GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x2)
                           .TimeLeft()
                           .SubscribeOnValueChanged(update);
    x4BoosterChanged = provider.GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x4)
                           .TimeLeft()
                           .SubscribeOnValueChanged(update);
}

BigInteger CurrencyController::GetMoneyIncome() const {
    const PlanetState* planet = selectedPlanetProvider.SelectedPlanetState();
    if (unitIncomeProvider == nullptr || planet == nullptr) return BigInteger(0);
    return CurrencyIncomeCalculator::GetPlanetIncome(*planet, *unitIncomeProvider);
}

void CurrencyController::Update(std::int64_t tickCount) {
    const BigInteger income = GetMoneyIncome();
    if (income.IsZero()) return;
    softCurrencyIncome.SetValue(income);
    // One payment covers all the seconds: an income of 5 with a tickCount of 3 adds 15 in a single
    // balance change.
    CurrencyDelta({CurrencyKeys::Soft, income * BigInteger(tickCount)});
    gameStatesSaver.Save();
}

void CurrencyController::UpdateAutoRecoverableCurrency() {
    bool refilled = false;
    const DateTime now = timeProvider.Time();
    for (const CurrencyData& data : currencyDatas.Values()) {
        if (!data.IsAutoRecoverable()) continue;
        const BigIntegerNotifyProperty* balance = FindBalance(*this, data.Key());
        if (balance == nullptr) continue;
        const AutoRecoverableData& recover = *data.AutoRecoverableData();
        // The interval is a divisor below, so zero must not get past this check.
        if (recover.RecoverInterval() <= TimeSpan::Zero()) {
            spdlog::error("Currency \"{}\" has no positive recover interval", data.Key());
            continue;
        }
        CurrencyState& state = currencyStates.GetCurrencyState(data.Key());
        const BigInteger maxCount(data.MaxCount());
        // A full stock leaves its clock untouched; CurrencyDelta restarts it at the spend that
        // takes the stock below the cap.
        if (data.IsLimited() && state.Value() >= maxCount) continue;

        const TimeSpan elapsed = now - state.LastRecoverTime();
        if (elapsed < recover.RecoverInterval()) continue;
        // Only whole intervals count: 25 minutes at an interval of 10 give 2 portions.
        const std::int64_t intervals = elapsed / recover.RecoverInterval();
        BigInteger amount = BigInteger(recover.RecoverValue()) * BigInteger(intervals);
        // The stock is below the cap here, so the room left is positive: 8 of 10 with 5 due adds
        // 2.
        if (data.IsLimited()) amount = std::min(amount, maxCount - state.Value());
        CurrencyDelta({data.Key(), amount});
        // Moving by the intervals used instead of setting the clock to now keeps the remainder: of
        // 25 minutes, 20 are used and 5 count towards the next portion.
        state.SetLastRecoverTime(state.LastRecoverTime() + recover.RecoverInterval() * intervals);
        refilled = true;
    }
    if (refilled) gameStatesSaver.Save();
}

}  // namespace game

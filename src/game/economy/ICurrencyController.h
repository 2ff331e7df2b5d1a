#pragma once

#include <string>

#include "game/data/CurrencyData.h"
#include "game/foundation/BigInteger.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/states/CurrencyState.h"

namespace game {

// The player's balances as every screen and controller sees them: observable amounts, changes
// by delta, the affordability test and the income per second of the selected planet.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;

    virtual const INotifyPropertyReadOnly<BigInteger>& SoftCurrency() const = 0;
    virtual const INotifyPropertyReadOnly<BigInteger>& SoftCurrencyIncome() const = 0;
    virtual const INotifyPropertyReadOnly<BigInteger>& HardCurrency() const = 0;
    virtual const INotifyPropertyReadOnly<BigInteger>& SpinCurrency() const = 0;

    // Adds `delta.Value` (negative for a payment) to the balance of `delta.Currency`, without
    // clamping and without saving: the caller saves when its operation is complete. A key
    // other than "Soft", "Hard" and "Spin" is logged as an error and changes nothing.
    virtual void CurrencyDelta(const CurrencyValue& delta) = 0;
    // Whether the balance covers `price`; for no key or an unknown key only a free price passes.
    virtual bool EnoughtCurrency(const CurrencyValue& price) const = 0;
    virtual const CurrencyData& GetCurrencyData(const std::string& currencyKey) const = 0;
    // The saved state of one of the three currencies. Another key is logged as an error and
    // throws std::invalid_argument, so that no saved entry is made up for it.
    virtual CurrencyState& GetCurrencyState(const std::string& currencyKey) = 0;
    // Recomputes SoftCurrencyIncome from the selected planet.
    virtual void UpdateMoneyIncome() = 0;
};

}  // namespace game

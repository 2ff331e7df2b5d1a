#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "game/core/ITimeProvider.h"
#include "game/data/ICurrencyDatasReadOnly.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/IUnitIncomeProvider.h"
#include "game/foundation/BigIntegerNotifyProperty.h"
#include "game/states/CurrencyStates.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/ISelectedPlanetProvider.h"

namespace game {

class IBoosterControllersProvider;

// Holds the three balances (soft, hard, spins) as observable values mirrored into the saved
// currency states, applies every change to both, refills the auto-recovering currencies on the
// in-game clock, and computes and pays the soft income of the selected planet.
class CurrencyController final : public ICurrencyController {
public:
    CurrencyController(const ICurrencyDatasReadOnly& currencyDatas, CurrencyStates& currencyStates,
                       IGameStatesSaver& gameStatesSaver, const ITimeProvider& timeProvider,
                       ISelectedPlanetProvider& selectedPlanetProvider);
    CurrencyController(const CurrencyController&) = delete;
    CurrencyController& operator=(const CurrencyController&) = delete;

    const INotifyPropertyReadOnly<BigInteger>& SoftCurrency() const override {
        return softCurrency;
    }
    const INotifyPropertyReadOnly<BigInteger>& SoftCurrencyIncome() const override {
        return softCurrencyIncome;
    }
    const INotifyPropertyReadOnly<BigInteger>& HardCurrency() const override {
        return hardCurrency;
    }
    const INotifyPropertyReadOnly<BigInteger>& SpinCurrency() const override {
        return spinCurrency;
    }

    void CurrencyDelta(const CurrencyValue& delta) override;
    bool EnoughtCurrency(const CurrencyValue& price) const override;
    const CurrencyData& GetCurrencyData(const std::string& currencyKey) const override;
    CurrencyState& GetCurrencyState(const std::string& currencyKey) override;
    void UpdateMoneyIncome() override;

    // The income source of the selected planet (the universe sets the selected planet);
    // nullptr while there is none, which makes the income zero.
    void SetUnitPriceProvider(const IUnitIncomeProvider* unitIncomeProvider);
    // Follows the income boosters, so the shown income changes as one starts or ends.
    void SetBoosterControllerProvider(IBoosterControllersProvider& boosterControllersProvider);

    BigInteger GetMoneyIncome() const;
    // Pays `tickCount` whole seconds of income and saves; nothing at all while it is zero.
    void Update(std::int64_t tickCount);
    // Adds one portion per whole recover interval passed (never above a positive cap) and moves
    // the refill clock by the intervals used; saves once if anything was added.
    void UpdateAutoRecoverableCurrency();

private:
    // The balance of one of the three currencies, nullptr for any other key.
    template <typename Self>
    static auto* FindBalance(Self& self, const std::string& currencyKey) {
        if (currencyKey == CurrencyKeys::Soft) return &self.softCurrency;
        if (currencyKey == CurrencyKeys::Hard) return &self.hardCurrency;
        if (currencyKey == CurrencyKeys::Spin) return &self.spinCurrency;
        return decltype(&self.softCurrency){nullptr};
    }

    const ICurrencyDatasReadOnly& currencyDatas;
    CurrencyStates& currencyStates;
    IGameStatesSaver& gameStatesSaver;
    const ITimeProvider& timeProvider;
    ISelectedPlanetProvider& selectedPlanetProvider;
    const IUnitIncomeProvider* unitIncomeProvider = nullptr;
    BigIntegerNotifyProperty softCurrency;
    BigIntegerNotifyProperty hardCurrency;
    BigIntegerNotifyProperty spinCurrency;
    BigIntegerNotifyProperty softCurrencyIncome;
    engine::Subscription x2BoosterChanged;
    engine::Subscription x4BoosterChanged;
};

}  // namespace game

/*
 * Holds the subscription terms behind a read-only interface. They are fixed at construction except
 * for the price text, which SetPrice can replace; readers see the new text on their next call to
 * Price and get no notice of the change.
 */
#pragma once

#include <string>

#include "game/data/IVipDataReadOnly.h"

namespace game {

// The VIP subscription: more income, bigger hard-currency packs and a daily bonus.
class VipData final : public IVipDataReadOnly {
public:
    VipData(int trialDays, std::string price, int softCurrencyRate, float hardCurrencyBoostRate,
            CurrencyValue hardCurrencyEveryDayBonus)
        : trialDays(trialDays),
          price(std::move(price)),
          softCurrencyRate(softCurrencyRate),
          hardCurrencyBoostRate(hardCurrencyBoostRate),
          hardCurrencyEveryDayBonus(std::move(hardCurrencyEveryDayBonus)) {}

    int TrialDays() const override { return trialDays; }
    const std::string& Price() const override { return price; }
    // Needs the VipData itself, as the interface is read-only. A reference obtained from Price
    // stays valid and shows the new text, but a pointer to its characters does not survive.
    void SetPrice(std::string text) { price = std::move(text); }
    int SoftCurrencyRate() const override { return softCurrencyRate; }
    float HardCurrencyBoostRate() const override { return hardCurrencyBoostRate; }
    const CurrencyValue& HardCurrencyEveryDayBonus() const override {
        return hardCurrencyEveryDayBonus;
    }

private:
    int trialDays;
    std::string price;
    int softCurrencyRate;
    float hardCurrencyBoostRate;
    CurrencyValue hardCurrencyEveryDayBonus;
};

}  // namespace game

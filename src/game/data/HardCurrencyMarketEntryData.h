#pragma once

#include <string>

#include "game/data/IHardCurrencyMarketEntryDataReadOnly.h"

namespace game {

// A pack of hard currency bought with real money (or, for the advertisement pack, a video).
// The price text is filled in once the purchase service reports its localized prices.
class HardCurrencyMarketEntryData final : public IHardCurrencyMarketEntryDataReadOnly {
public:
    HardCurrencyMarketEntryData(std::string name, std::string icon, CurrencyValue reward,
                                std::string price, std::string productId)
        : name(std::move(name)),
          icon(std::move(icon)),
          reward(std::move(reward)),
          price(std::move(price)),
          productId(std::move(productId)) {}

    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return icon; }
    const CurrencyValue& Reward() const override { return reward; }
    const std::string& Price() const override { return price; }
    void SetPrice(std::string text) { price = std::move(text); }
    const std::string& ProductId() const override { return productId; }

private:
    std::string name;
    std::string icon;
    CurrencyValue reward;
    std::string price;
    std::string productId;
};

}  // namespace game

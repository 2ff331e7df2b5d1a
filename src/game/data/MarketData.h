#pragma once

#include <string>
#include <vector>

#include "game/data/IMarketDataReadOnly.h"

namespace game {

// The market: boosters and soft currency for hard currency, hard-currency packs for real money
// and one for an advertisement. Start-up writes the store price texts once they are known.
class MarketData final : public IMarketDataReadOnly {
public:
    MarketData(std::vector<BoosterMarketEntryData> boosterMarketEntryDatas,
               std::vector<HardCurrencyMarketEntryData> hardCurrencyMarketEntryDatas,
               HardCurrencyMarketEntryData hardCurrencyAdsMarketEntryData,
               std::vector<SoftCurrencyMarketEntryData> softCurrencyMarketEntryDatas,
               std::string disableAdsPrice)
        : boosterMarketEntryDatas(std::move(boosterMarketEntryDatas)),
          hardCurrencyMarketEntryDatas(std::move(hardCurrencyMarketEntryDatas)),
          hardCurrencyAdsMarketEntryData(std::move(hardCurrencyAdsMarketEntryData)),
          softCurrencyMarketEntryDatas(std::move(softCurrencyMarketEntryDatas)),
          disableAdsPrice(std::move(disableAdsPrice)) {}

    const std::vector<BoosterMarketEntryData>& BoosterMarketEntryDatas() const override {
        return boosterMarketEntryDatas;
    }
    const std::vector<HardCurrencyMarketEntryData>& HardCurrencyMarketEntryDatas() const override {
        return hardCurrencyMarketEntryDatas;
    }
    // For filling in the store price texts.
    std::vector<HardCurrencyMarketEntryData>& HardCurrencyMarketEntryDatas() {
        return hardCurrencyMarketEntryDatas;
    }
    const HardCurrencyMarketEntryData& HardCurrencyAdsMarketEntryData() const override {
        return hardCurrencyAdsMarketEntryData;
    }
    const std::vector<SoftCurrencyMarketEntryData>& SoftCurrencyMarketEntryDatas() const override {
        return softCurrencyMarketEntryDatas;
    }
    const std::string& DisableAdsPrice() const override { return disableAdsPrice; }
    void SetDisableAdsPrice(std::string text) { disableAdsPrice = std::move(text); }

private:
    std::vector<BoosterMarketEntryData> boosterMarketEntryDatas;
    std::vector<HardCurrencyMarketEntryData> hardCurrencyMarketEntryDatas;
    HardCurrencyMarketEntryData hardCurrencyAdsMarketEntryData;  // price text "Ads", never changed
    std::vector<SoftCurrencyMarketEntryData> softCurrencyMarketEntryDatas;
    std::string disableAdsPrice;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/data/BoosterMarketEntryData.h"
#include "game/data/HardCurrencyMarketEntryData.h"
#include "game/data/SoftCurrencyMarketEntryData.h"

namespace game {

// The market's entries as its window reads them.
class IMarketDataReadOnly {
public:
    virtual ~IMarketDataReadOnly() = default;

    virtual const std::vector<BoosterMarketEntryData>& BoosterMarketEntryDatas() const = 0;
    virtual const std::vector<HardCurrencyMarketEntryData>& HardCurrencyMarketEntryDatas()
        const = 0;
    virtual const IHardCurrencyMarketEntryDataReadOnly& HardCurrencyAdsMarketEntryData() const = 0;
    virtual const std::vector<SoftCurrencyMarketEntryData>& SoftCurrencyMarketEntryDatas()
        const = 0;
    // Store price text of "disable_ads", "-" until known.
    virtual const std::string& DisableAdsPrice() const = 0;
};

}  // namespace game

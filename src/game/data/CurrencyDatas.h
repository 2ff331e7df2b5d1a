#pragma once

#include <string_view>
#include <vector>

#include "game/data/ICurrencyDatasReadOnly.h"
#include "game/data/StringMap.h"

namespace game {

// The currencies by key.
class CurrencyDatas final : public ICurrencyDatasReadOnly {
public:
    // Used while building; throws DuplicateKeyError for a key already added.
    void AddCurrencyData(CurrencyData currencyData);

    const std::vector<CurrencyData>& Values() const override { return values; }
    const CurrencyData& GetCurrencyData(std::string_view key) const override;
    // For the one change the game makes at run time: raising the spin cap.
    CurrencyData& GetCurrencyData(std::string_view key);
    bool ContainsCurrencyData(std::string_view key) const;

private:
    std::vector<CurrencyData> values;
    StringMap<std::size_t> currencyDatasDictionary;  // key to position in values
};

}  // namespace game

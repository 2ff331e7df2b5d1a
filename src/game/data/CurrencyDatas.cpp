/*
 * Stores the currencies in a vector in the order they were added, with a map from key to position
 * beside it. Positions stay right when the vector grows and moves its elements, whereas references
 * handed out earlier do not.
 */
#include "game/data/CurrencyDatas.h"

#include <utility>

#include "game/data/DuplicateKeyError.h"
#include "game/data/MissingKeyError.h"

namespace game {

void CurrencyDatas::AddCurrencyData(CurrencyData currencyData) {
    const std::string key = currencyData.Key();
    // The current size is the position the new currency is about to take. A duplicate key inserts
    // nothing, so the map and the vector still agree after the throw.
    if (!currencyDatasDictionary.emplace(key, values.size()).second) {
        throw DuplicateKeyError("Currency key \"" + key + "\" is used twice", key);
    }
    values.push_back(std::move(currencyData));
}

const CurrencyData& CurrencyDatas::GetCurrencyData(std::string_view key) const {
    const auto found = currencyDatasDictionary.find(key);
    if (found == currencyDatasDictionary.end()) {
        throw MissingKeyError("No currency with key \"" + std::string(key) + "\"");
    }
    return values[found->second];
}

CurrencyData& CurrencyDatas::GetCurrencyData(std::string_view key) {
    // std::as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is valid because this object is not const here.
    return const_cast<CurrencyData&>(std::as_const(*this).GetCurrencyData(key));
}

bool CurrencyDatas::ContainsCurrencyData(std::string_view key) const {
    return currencyDatasDictionary.find(key) != currencyDatasDictionary.end();
}

}  // namespace game

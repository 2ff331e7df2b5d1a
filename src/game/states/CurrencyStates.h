#pragma once

#include <string>

#include "game/data/CurrencyDatas.h"
#include "game/states/CurrencyState.h"
#include "game/states/SerializableDictionary.h"

namespace game {

using StringCurrencyStateDictionarySerializable =
    SerializableDictionary<std::string, CurrencyState>;

// The saved balances by currency key ("Soft", "Hard", "Spin").
class CurrencyStates final {
public:
    // The state of this currency; a new one (balance 0) is added when absent. The reference
    // stays valid for the whole run.
    CurrencyState& GetCurrencyState(const std::string& currencyKey);
    const StringCurrencyStateDictionarySerializable& Currencies() const {
        return _currencyDictionary;
    }

    // Removes the balances of currencies the data no longer has; gives their keys.
    std::vector<std::string> LeaveOutUnknownCurrencies(const CurrencyDatas& currencyDatas) {
        return _currencyDictionary.RemoveKeysUnless(
            [&](const std::string& key) { return currencyDatas.ContainsCurrencyData(key); });
    }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_currencyDictionary", _currencyDictionary);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    StringCurrencyStateDictionarySerializable _currencyDictionary;
};

}  // namespace game

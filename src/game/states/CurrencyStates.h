#pragma once

#include <string>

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

    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    StringCurrencyStateDictionarySerializable _currencyDictionary;
};

}  // namespace game

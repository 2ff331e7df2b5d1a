/*
 * Finds or creates balances by key and saves them as one dictionary. Asking for an absent key adds
 * an entry, so even a lookup can change what is saved.
 */
#include "game/states/CurrencyStates.h"

namespace game {

CurrencyState& CurrencyStates::GetCurrencyState(const std::string& currencyKey) {
    if (CurrencyState* state = _currencyDictionary.TryGetValue(currencyKey)) return *state;
    return _currencyDictionary.Add(currencyKey, CurrencyState());
}

void CurrencyStates::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void CurrencyStates::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

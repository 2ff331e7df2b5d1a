#include "game/states/CurrencyStates.h"

namespace game {

CurrencyState& CurrencyStates::GetCurrencyState(const std::string& currencyKey) {
    if (CurrencyState* state = _currencyDictionary.TryGetValue(currencyKey)) return *state;
    return _currencyDictionary.Add(currencyKey, CurrencyState());
}

void CurrencyStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_currencyDictionary", _currencyDictionary);
    writer.EndObject();
}

void CurrencyStates::Read(const JsonNode& node) {
    ReadMember(node, "_currencyDictionary", _currencyDictionary);
}

}  // namespace game

#include "game/states/GameStates.h"

#include <algorithm>

#include "game/data/ErasData.h"
#include "game/data/PlanetData.h"
#include "game/states/StatesJson.h"

namespace game {

OfferState* GameStates::FindOfferState(const Guid& dataId) const {
    const auto found = std::find_if(_offerStates.begin(), _offerStates.end(),
                                    [&](const auto& offer) { return offer->DataId() == dataId; });
    return found == _offerStates.end() ? nullptr : found->get();
}

PlanetState& GameStates::AddPlanetState(const PlanetData& planetData, const ErasData&,
                                        DateTime time) {
    return AddPlanetState(planetData.Id(), planetData.StartEraId(), time);
}

PlanetState& GameStates::AddPlanetState(const std::string& planetDataId,
                                        const std::string& startEraId, DateTime time) {
    auto planet = std::make_unique<PlanetState>(planetDataId);
    planet->AddEraState(startEraId).SetLastSpawnEggDateTime(time);
    _planetStates.push_back(std::move(planet));
    return *_planetStates.back();
}

PlanetState* GameStates::GetPlanetState(const std::string& planetDataId) const {
    const auto found =
        std::find_if(_planetStates.begin(), _planetStates.end(),
                     [&](const auto& planet) { return planet->DataId() == planetDataId; });
    return found == _planetStates.end() ? nullptr : found->get();
}

BoosterState& GameStates::GetBoosterState(BoosterTypes type) {
    if (BoosterState* state = _boosterStatesDictionary.TryGetValue(type)) return *state;
    return _boosterStatesDictionary.Add(type, BoosterState());
}

void GameStates::Write(JsonWriter& writer) {
    writer.BeginObject();
    WriteMember(writer, "_boosterStatesDictionary", _boosterStatesDictionary);
    WriteMember(writer, "_planetStates", _planetStates);
    WriteMember(writer, "_selectedPlanetDataId", _selectedPlanetDataId);
    WriteMember(writer, "_lastIngameTimeSerializable", _lastIngameTimeSerializable);
    WriteMember(writer, "_lastOpenChestTimeSerializable", _lastOpenChestTimeSerializable);
    WriteMember(writer, "_currencyStates", _currencyStates);
    WriteMember(writer, "_offerStates", _offerStates);
    WriteMember(writer, "_rated", _rated);
    writer.EndObject();
}

void GameStates::Read(const JsonNode& node) {
    ReadMember(node, "_boosterStatesDictionary", _boosterStatesDictionary);
    ReadMember(node, "_planetStates", _planetStates);
    ReadMember(node, "_selectedPlanetDataId", _selectedPlanetDataId);
    ReadMember(node, "_lastIngameTimeSerializable", _lastIngameTimeSerializable);
    ReadMember(node, "_lastOpenChestTimeSerializable", _lastOpenChestTimeSerializable);
    ReadMember(node, "_currencyStates", _currencyStates);
    ReadMember(node, "_offerStates", _offerStates);
    ReadMember(node, "_rated", _rated);
}

}  // namespace game

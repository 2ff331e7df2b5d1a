#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/states/BoosterState.h"
#include "game/states/CurrencyStates.h"
#include "game/states/DateTimeSerializable.h"
#include "game/states/IBoosterStatesProvider.h"
#include "game/states/IFlyingChestStates.h"
#include "game/states/IGrantedPurchases.h"
#include "game/states/IOfferStatesProvider.h"
#include "game/states/IRateUsStateProvider.h"
#include "game/states/ISelectedPlanetProvider.h"
#include "game/states/OfferState.h"
#include "game/states/PlanetState.h"
#include "game/states/SerializableDictionary.h"

namespace game {

class Database;
class ErasData;
class PlanetData;

using SerializableBoosterTypeBoosterStateDictionary =
    SerializableDictionary<BoosterTypes, BoosterState>;

// The root of the player's progress, saved under "GameStates": the bought planets with their
// eras, creatures and eggs, balances, booster end times, started offers and a few single
// values. Controllers hold references into the tree and change it in place; every state in it
// keeps its address for the whole run. Each change that must survive is followed by a save of
// the whole root.
class GameStates final : public IBoosterStatesProvider,
                         public IFlyingChestStates,
                         public ISelectedPlanetProvider,
                         public IOfferStatesProvider,
                         public IRateUsStateProvider,
                         public IGrantedPurchases {
public:
    GameStates() = default;
    GameStates(const GameStates&) = delete;
    GameStates& operator=(const GameStates&) = delete;

    CurrencyStates& GetCurrencyStates() { return _currencyStates; }
    const CurrencyStates& GetCurrencyStates() const { return _currencyStates; }
    std::vector<std::unique_ptr<OfferState>>& OfferStates() override { return _offerStates; }
    OfferState* FindOfferState(const Guid& dataId) const override;
    bool Rated() const override { return _rated; }
    void SetRated(bool rated) override { _rated = rated; }
    const std::string& SelectedPlanetDataId() const { return _selectedPlanetDataId; }
    void SetSelectedPlanetDataId(const std::string& planetDataId) {
        _selectedPlanetDataId = planetDataId;
    }
    PlanetState* SelectedPlanetState() const override {
        return GetPlanetState(_selectedPlanetDataId);
    }
    const std::vector<std::unique_ptr<PlanetState>>& PlanetStates() const { return _planetStates; }
    DateTime LastIngameTime() const { return _lastIngameTimeSerializable.Value(); }
    void SetLastIngameTime(DateTime time) { _lastIngameTimeSerializable.SetValue(time); }
    // The offset from universal time in which the in-game clock counts its local ticks; none in
    // a save written before the offset was kept. Saved as "+09:00" beside the clock, so a
    // change of time zone or daylight-saving time between two starts does not move the clock.
    std::optional<TimeSpan> ClockUtcOffset() const { return clockUtcOffset; }
    void SetClockUtcOffset(TimeSpan offset) { clockUtcOffset = offset; }
    DateTime LastOpenChestTime() const override { return _lastOpenChestTimeSerializable.Value(); }
    void SetLastOpenChestTime(DateTime time) override {
        _lastOpenChestTimeSerializable.SetValue(time);
    }

    bool WasPurchaseGranted(const std::string& transactionId) const override;
    void RecordGrantedPurchase(const std::string& transactionId) override {
        _grantedPurchases.push_back(transactionId);
    }

    // A planet state for the planet with an era state for its start era, whose last egg time
    // is `time`; appended to the planets.
    PlanetState& AddPlanetState(const PlanetData& planetData, const ErasData& erasData,
                                DateTime time);
    PlanetState& AddPlanetState(const std::string& planetDataId, const std::string& startEraId,
                                DateTime time);
    PlanetState* GetPlanetState(const std::string& planetDataId) const;  // exact id, or none
    BoosterState& GetBoosterState(BoosterTypes type) override;
    const SerializableBoosterTypeBoosterStateDictionary& BoosterStates() const {
        return _boosterStatesDictionary;
    }

    // Removes every entry whose id the data no longer has (planets, eras, creatures, upgrades,
    // currencies, offers, booster types), so that content removed by an update cannot break
    // the game; gives a description of each. A selected planet that the data no longer has
    // selects the first planet left.
    std::vector<std::string> LeaveOutUnknownIds(const Database& database);

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_boosterStatesDictionary", _boosterStatesDictionary);
        visit("_planetStates", _planetStates);
        visit("_selectedPlanetDataId", _selectedPlanetDataId);
        visit("_lastIngameTimeSerializable", _lastIngameTimeSerializable);
        visit("_lastOpenChestTimeSerializable", _lastOpenChestTimeSerializable);
        visit("_currencyStates", _currencyStates);
        visit("_offerStates", _offerStates);
        visit("_rated", _rated);
        visit("_grantedPurchases", _grantedPurchases);
        visit("_lastIngameTimeUtcOffset", _lastIngameTimeUtcOffset);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    SerializableBoosterTypeBoosterStateDictionary _boosterStatesDictionary;
    std::vector<std::unique_ptr<PlanetState>> _planetStates;
    std::string _selectedPlanetDataId;
    DateTimeSerializable _lastIngameTimeSerializable;
    DateTimeSerializable _lastOpenChestTimeSerializable;
    CurrencyStates _currencyStates;
    std::vector<std::unique_ptr<OfferState>> _offerStates;
    bool _rated = false;
    std::vector<std::string> _grantedPurchases;  // transaction ids
    std::string _lastIngameTimeUtcOffset;        // "+09:00", empty when unknown
    std::optional<TimeSpan> clockUtcOffset;
};

}  // namespace game

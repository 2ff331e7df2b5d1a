#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/states/DateTimeSerializable.h"
#include "game/states/EraState.h"
#include "game/states/ICombineCreaturesRewardUpgradeCountProvider.h"
#include "game/states/SerializableDictionary.h"
#include "game/states/UpgradeState.h"

namespace game {

class Database;

using SerializableStringIntDictionary = SerializableDictionary<std::string, int>;
using SerializableStringUpgradeStateDictionary = SerializableDictionary<std::string, UpgradeState>;

// A bought planet: its opened eras in the order they were opened, how many of each creature
// were bought for which currency, its upgrade levels, which creatures merges have produced on
// it, and a few single values. Era and upgrade states keep their address for the whole run.
class PlanetState final : public ICombineCreaturesRewardUpgradeCountProvider {
public:
    PlanetState() = default;
    explicit PlanetState(std::string dataId);
    PlanetState(const PlanetState&) = delete;
    PlanetState& operator=(const PlanetState&) = delete;

    const std::string& DataId() const { return _dataId; }
    const std::vector<std::unique_ptr<EraState>>& EraStates() const { return _eraStates; }
    bool WasOpened() const { return _wasOpened; }
    void SetWasOpened(bool wasOpened) { _wasOpened = wasOpened; }
    DateTime LastBonusEvolutionTime() const { return _lastBonusEvolutionTime.Value(); }
    void SetLastBonusEvolutionTime(DateTime time) { _lastBonusEvolutionTime.SetValue(time); }
    int CombineCreaturesRewardUpgradeCount() const override {
        return _combineCreaturesRewardUpgradeCount;
    }
    void SetCombineCreaturesRewardUpgradeCount(int count) override {
        _combineCreaturesRewardUpgradeCount = count;
    }

    EraState& AddEraState(const std::string& dataId);
    EraState* GetEraState(const std::string& id) const;  // the first with this id, or none

    int GetSoftCurrencyUnitBuyedCount(const std::string& dataId) const;
    int GetHardCurrencyUnitBuyedCount(const std::string& dataId) const;
    int GetUnitTotalBuyedCount(const std::string& dataId) const;
    void IncrementSoftCurrencyUnitBuyedCount(const std::string& dataId);
    void IncrementHardCurrencyUnitBuyedCount(const std::string& dataId);

    // Callers ask IsUnitWasSpawned first; the list keeps whatever it is given.
    void AddUnitSpawned(const std::string& dataId);
    bool IsUnitWasSpawned(const std::string& dataId) const;
    const std::vector<std::string>& UnitsWasSpawned() const { return _unitsWasSpawned; }

    // Creatures won while their era's field was full, in the order won: each lands in a box as
    // soon as its field has room.
    const std::vector<std::string>& WaitingBoxes() const { return _waitingBoxes; }
    void AddWaitingBox(const std::string& dataId) { _waitingBoxes.push_back(dataId); }
    void RemoveWaitingBox(std::size_t index) {
        _waitingBoxes.erase(_waitingBoxes.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The upgrade's state; a new one at level -1 is added when absent.
    UpgradeState& GetUpgradeState(const std::string& upgradeDataId);

    // Removes the eras, creatures, bought counts and upgrades of this planet whose ids the data
    // no longer has; appends a warning for each to `leftOut`.
    void LeaveOutUnknownIds(const Database& database, std::vector<std::string>& leftOut);

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_dataId", _dataId);
        visit("_eraStates", _eraStates);
        visit("_softCurrencyUnitsBuyedDictionary", _softCurrencyUnitsBuyedDictionary);
        visit("_hardCurrencyUnitsBuyedDictionary", _hardCurrencyUnitsBuyedDictionary);
        visit("_upgradeStatesDictionary", _upgradeStatesDictionary);
        visit("_unitsWasSpawned", _unitsWasSpawned);
        visit("_combineCreaturesRewardUpgradeCount", _combineCreaturesRewardUpgradeCount);
        visit("_wasOpened", _wasOpened);
        visit("_lastBonusEvolutionTime", _lastBonusEvolutionTime);
        visit("_waitingBoxes", _waitingBoxes);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::string _dataId;
    std::vector<std::unique_ptr<EraState>> _eraStates;
    SerializableStringIntDictionary _softCurrencyUnitsBuyedDictionary;
    SerializableStringIntDictionary _hardCurrencyUnitsBuyedDictionary;
    SerializableStringUpgradeStateDictionary _upgradeStatesDictionary;
    std::vector<std::string> _unitsWasSpawned;
    int _combineCreaturesRewardUpgradeCount = 0;
    bool _wasOpened = false;
    DateTimeSerializable _lastBonusEvolutionTime;
    std::vector<std::string> _waitingBoxes;
};

}  // namespace game

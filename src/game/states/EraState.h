#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/states/DateTimeSerializable.h"
#include "game/states/EggStatePool.h"
#include "game/states/UnitStatePool.h"

namespace game {

class EraData;
class UnitData;
class UnitsData;

// One opened era of a planet: the eggs and creatures lying on its field and when its last egg
// appeared (the egg timer runs on from there). Entries that leave the field go back to the
// era's pools and come back for the next egg or creature; a recycled entry keeps its other
// members from its last use, so callers set what they need. Entries keep their address while
// they are on the field.
class EraState final {
public:
    // A field holds 16 creatures and eggs at once; a saved list far longer than that is damage,
    // and what lies beyond this many entries is left out.
    static constexpr std::size_t MaxSavedEntries = 64;

    EraState() = default;
    explicit EraState(std::string dataId);
    EraState(const EraState&) = delete;
    EraState& operator=(const EraState&) = delete;

    const std::string& DataId() const { return _dataId; }
    DateTime LastSpawnEggDateTime() const { return _lastSpawnEggDateTime.Value(); }
    void SetLastSpawnEggDateTime(DateTime time) { _lastSpawnEggDateTime.SetValue(time); }
    const std::vector<std::unique_ptr<EggState>>& EggStates() const { return _eggStateList; }
    const std::vector<std::unique_ptr<UnitState>>& UnitStates() const { return _unitStateList; }
    // Takes every creature whose id the data no longer has off the field; gives their ids.
    std::vector<std::string> LeaveOutUnknownCreatures(const UnitsData& unitsData);
    // Leaves out the creatures and eggs beyond MaxSavedEntries; gives how many of each.
    std::pair<std::size_t, std::size_t> LeaveOutOverflow();
    // Takes off the field every creature that is not one of `era`'s, for its planet to place.
    std::vector<std::unique_ptr<UnitState>> TakeOutCreaturesNotOf(const EraData& era);
    // Puts a creature taken off another field onto this one, where it stood.
    void PutUnitState(std::unique_ptr<UnitState> unitState);

    EggState& AddEggState();
    // An entry that is not on this field is left alone.
    void RemoveEggState(EggState& eggState);
    // The caller sets the position.
    UnitState& AddUnitState(const UnitData& unitData);
    UnitState& AddUnitState(const std::string& unitDataId);
    void RemoveUnitState(UnitState& unitState);

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_dataId", _dataId);
        visit("_eggStateList", _eggStateList);
        visit("_unitStateList", _unitStateList);
        visit("_lastSpawnEggDateTime", _lastSpawnEggDateTime);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::string _dataId;
    std::vector<std::unique_ptr<EggState>> _eggStateList;
    std::vector<std::unique_ptr<UnitState>> _unitStateList;
    DateTimeSerializable _lastSpawnEggDateTime;
    UnitStatePool unitStatePool;
    EggStatePool eggStatePool;
};

}  // namespace game

/*
 * Moves creature and egg entries between an era's lists and its pools, and trims lists that came
 * from a save. Adding pops an entry from the pool and appends it; removing hands the same object
 * to the pool. The LeaveOut methods destroy what they drop, while TakeOutCreaturesNotOf and
 * PutUnitState pass ownership through the caller, so neither route touches a pool.
 */
#include "game/states/EraState.h"

#include <algorithm>

#include "game/data/EraData.h"
#include "game/data/UnitData.h"
#include "game/data/UnitsData.h"
#include "game/states/StatesJson.h"

namespace game {

namespace {

// Moves the entry out of the list, or gives none when it is not there.
template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& entry) {
    // Compares addresses, not contents, so creatures sharing an id are told apart.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const auto& held) { return held.get() == &entry; });
    if (found == list.end()) return nullptr;
    // The pointer must leave its slot before the erase, which would otherwise destroy the object.
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

EraState::EraState(std::string dataId) : _dataId(std::move(dataId)) {}

EggState& EraState::AddEggState() {
    _eggStateList.push_back(eggStatePool.PopItem());
    return *_eggStateList.back();
}

void EraState::RemoveEggState(EggState& eggState) {
    if (auto taken = TakeOut(_eggStateList, eggState)) eggStatePool.PushItem(std::move(taken));
}

UnitState& EraState::AddUnitState(const UnitData& unitData) { return AddUnitState(unitData.Id()); }

UnitState& EraState::AddUnitState(const std::string& unitDataId) {
    _unitStateList.push_back(unitStatePool.PopItem());
    UnitState& unitState = *_unitStateList.back();
    unitState.SetId(unitDataId);
    return unitState;
}

void EraState::RemoveUnitState(UnitState& unitState) {
    if (auto taken = TakeOut(_unitStateList, unitState)) unitStatePool.PushItem(std::move(taken));
}

std::vector<std::string> EraState::LeaveOutUnknownCreatures(const UnitsData& unitsData) {
    std::vector<std::string> leftOut;
    std::erase_if(_unitStateList, [&](const std::unique_ptr<UnitState>& unit) {
        if (unitsData.ContainsUnitData(unit->DataId())) return false;
        // Records one id per creature dropped, so an id can appear several times.
        leftOut.push_back(unit->DataId());
        return true;
    });
    return leftOut;
}

std::pair<std::size_t, std::size_t> EraState::LeaveOutOverflow() {
    // Keeps the front of the list: of 70 entries the last 6 are destroyed and 6 is returned.
    const auto cut = [](auto& list) -> std::size_t {
        if (list.size() <= MaxSavedEntries) return 0;
        const std::size_t over = list.size() - MaxSavedEntries;
        list.resize(MaxSavedEntries);
        return over;
    };
    const std::size_t units = cut(_unitStateList);
    return {units, cut(_eggStateList)};
}

std::vector<std::unique_ptr<UnitState>> EraState::TakeOutCreaturesNotOf(const EraData& era) {
    std::vector<std::unique_ptr<UnitState>> taken;
    std::erase_if(_unitStateList, [&](std::unique_ptr<UnitState>& unit) {
        if (era.ContainsUnitData(unit->DataId())) return false;
        // Read the id before this move, which leaves a null slot for erase_if to remove.
        taken.push_back(std::move(unit));
        return true;
    });
    return taken;
}

// A later RemoveUnitState gives the entry to this era's pool, whichever field it came from.
void EraState::PutUnitState(std::unique_ptr<UnitState> unitState) {
    _unitStateList.push_back(std::move(unitState));
}

void EraState::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void EraState::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

/*
 * Answers and updates the progress of one planet, and strips from it what the game data cannot
 * place. Counts and upgrade states are looked up by id: a missing count reads as 0, while a
 * missing upgrade state is created on request. LeaveOutUnknownIds works in a fixed order, because
 * dropping unknown eras first lets the later steps ask the database about every era that remains.
 * Most removals are reported to the caller as text, while a creature that is merely moved is only
 * logged.
 */
#include "game/states/PlanetState.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/data/Database.h"
#include "game/states/StatesJson.h"

namespace game {

namespace {

// Looking up an id that is absent does not add it, so asking for a count leaves the saved
// dictionary unchanged.
int CountIn(const SerializableStringIntDictionary& counts, const std::string& dataId) {
    const int* count = counts.TryGetValue(dataId);
    return count ? *count : 0;
}

}  // namespace

PlanetState::PlanetState(std::string dataId) : _dataId(std::move(dataId)) {}

// The vector holds pointers, so the returned reference survives later additions. An id already
// present is not refused; GetEraState would keep finding the earlier state.
EraState& PlanetState::AddEraState(const std::string& dataId) {
    _eraStates.push_back(std::make_unique<EraState>(dataId));
    return *_eraStates.back();
}

// The planet keeps ownership of the returned state.
EraState* PlanetState::GetEraState(const std::string& id) const {
    const auto found = std::find_if(_eraStates.begin(), _eraStates.end(),
                                    [&](const auto& era) { return era->DataId() == id; });
    return found == _eraStates.end() ? nullptr : found->get();
}

int PlanetState::GetSoftCurrencyUnitBuyedCount(const std::string& dataId) const {
    return CountIn(_softCurrencyUnitsBuyedDictionary, dataId);
}

int PlanetState::GetHardCurrencyUnitBuyedCount(const std::string& dataId) const {
    return CountIn(_hardCurrencyUnitsBuyedDictionary, dataId);
}

int PlanetState::GetUnitTotalBuyedCount(const std::string& dataId) const {
    return GetSoftCurrencyUnitBuyedCount(dataId) + GetHardCurrencyUnitBuyedCount(dataId);
}

// Creates the entry on the first purchase, since an absent count reads as 0 and is stored as 1.
void PlanetState::IncrementSoftCurrencyUnitBuyedCount(const std::string& dataId) {
    _softCurrencyUnitsBuyedDictionary.Set(dataId, GetSoftCurrencyUnitBuyedCount(dataId) + 1);
}

void PlanetState::IncrementHardCurrencyUnitBuyedCount(const std::string& dataId) {
    _hardCurrencyUnitsBuyedDictionary.Set(dataId, GetHardCurrencyUnitBuyedCount(dataId) + 1);
}

void PlanetState::AddUnitSpawned(const std::string& dataId) { _unitsWasSpawned.push_back(dataId); }

bool PlanetState::IsUnitWasSpawned(const std::string& dataId) const {
    return std::find(_unitsWasSpawned.begin(), _unitsWasSpawned.end(), dataId) !=
           _unitsWasSpawned.end();
}

// Not const, because asking may add an entry that will then be saved.
UpgradeState& PlanetState::GetUpgradeState(const std::string& upgradeDataId) {
    if (UpgradeState* state = _upgradeStatesDictionary.TryGetValue(upgradeDataId)) return *state;
    return _upgradeStatesDictionary.Add(upgradeDataId, UpgradeState());
}

void PlanetState::LeaveOutUnknownIds(const Database& database, std::vector<std::string>& leftOut) {
    const auto warn = [&](const char* what, const std::string& id) {
        leftOut.push_back(fmt::format("the {} \"{}\" of planet \"{}\"", what, id, _dataId));
    };
    // An unknown era goes with everything on it, and only the era is reported. This must come
    // first: the steps below call GetEraData for each era left.
    std::erase_if(_eraStates, [&](const std::unique_ptr<EraState>& era) {
        if (database.ErasData().ContainsEraData(era->DataId())) return false;
        warn("era", era->DataId());
        return true;
    });
    const UnitsData& units = database.UnitsData();
    for (const auto& era : _eraStates) {
        for (const std::string& id : era->LeaveOutUnknownCreatures(units)) warn("creature", id);
    }
    // Runs after the unknown creatures are out, and adds one summary line per era instead of one
    // per entry.
    for (const auto& era : _eraStates) {
        // These are counts; here `units` hides the creature data of the same name outside the
        // loop.
        const auto [units, eggs] = era->LeaveOutOverflow();
        if (units + eggs == 0) continue;
        leftOut.push_back(fmt::format(
            "{} creatures and {} eggs beyond the first {} on era \"{}\" of planet \"{}\"", units,
            eggs, EraState::MaxSavedEntries, era->DataId(), _dataId));
    }
    // A creature saved on a field of an era it does not belong to goes to the opened era that
    // holds it; with none opened it cannot be placed.
    for (const auto& era : _eraStates) {
        for (auto& unit :
             era->TakeOutCreaturesNotOf(database.ErasData().GetEraData(era->DataId()))) {
            // Takes the first opened era, in opening order, whose data lists the creature.
            const auto home =
                std::find_if(_eraStates.begin(), _eraStates.end(), [&](const auto& other) {
                    return database.ErasData()
                        .GetEraData(other->DataId())
                        .ContainsUnitData(unit->DataId());
                });
            if (home == _eraStates.end()) {
                // The creature has already been taken off its field and is not put back, so it
                // leaves the save and only this line tells of it.
                leftOut.push_back(fmt::format(
                    "the creature \"{}\" on era \"{}\" of planet \"{}\", whose era is not opened",
                    unit->DataId(), era->DataId(), _dataId));
                continue;
            }
            // Logged before the move below, since the message still reads the creature. Nothing is
            // lost, so `leftOut` gets no entry.
            spdlog::warn(
                "The saved creature \"{}\" on era \"{}\" of planet \"{}\" belongs to era \"{}\"; "
                "it is moved there",
                unit->DataId(), era->DataId(), _dataId, (*home)->DataId());
            (*home)->PutUnitState(std::move(unit));
        }
    }
    const auto isCreature = [&](const std::string& id) { return units.ContainsUnitData(id); };
    // Goes through pointers so that the removal changes the planet's own dictionaries and not
    // copies of them.
    for (auto* counts : {&_softCurrencyUnitsBuyedDictionary, &_hardCurrencyUnitsBuyedDictionary}) {
        for (const std::string& id : counts->RemoveKeysUnless(isCreature))
            warn("bought creature", id);
    }
    std::erase_if(_unitsWasSpawned, [&](const std::string& id) {
        if (isCreature(id)) return false;
        warn("spawned creature", id);
        return true;
    });
    // The creatures that remain keep the order in which they were won. An unknown id that waits
    // twice is reported twice.
    std::erase_if(_waitingBoxes, [&](const std::string& id) {
        if (isCreature(id)) return false;
        warn("waiting creature", id);
        return true;
    });
    // Nothing here checks the planet's own id before this lookup, so the caller must have made
    // sure the database has it.
    const PlanetData& planet = database.PlanetsData().GetData(_dataId);
    // An upgrade counts as known only if it is one of this planet's four; an id from elsewhere in
    // the data is removed as well.
    const auto isUpgrade = [&](const std::string& id) {
        return id == planet.EggTimerUpgradeData().Id() ||
               id == planet.CombineCreaturesRewardUpgradeData().Id() ||
               id == planet.EggCreatureLevelUpgradeData().Id() ||
               id == planet.PiggyBankUpgradeData().Id();
    };
    for (const std::string& id : _upgradeStatesDictionary.RemoveKeysUnless(isUpgrade))
        warn("upgrade", id);
}

// Not const because Members, which serves both writing and reading, hands out the fields as
// mutable.
void PlanetState::Write(JsonWriter& writer) { WriteMembers(writer, *this); }

void PlanetState::Read(const JsonNode& node) { ReadMembers(node, *this); }

}  // namespace game

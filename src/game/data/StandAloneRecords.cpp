/*
 * Turns named data records into runtime objects. A reference first passes ReferenceName, which
 * rejects empty, non-text and unknown names; the by-name methods then return a cached object or
 * convert the record and cache it. Behaviours and rewards are cached, while a mission is converted
 * on every request. Currency keys met on the way are handed to the shared PendingReferences.
 * CheckUnreferenced converts what is left over and needs the missions already listed, so it comes
 * after the other records have been read.
 */
#include "game/data/StandAloneRecords.h"

#include <algorithm>

#include "game/data/BoosterPossibleReward.h"
#include "game/data/BoosterTypes.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/RandomCreaturePossibleReward.h"

namespace game {

namespace {

// Reads a child record holding Min and Max. Equal bounds pass: 2 and 2 give a fixed value, while 3
// and 2 are reported at Max.
MinMaxFloat ReadRange(RecordReader& owner, std::string_view field) {
    RecordReader range = owner.Child(field);
    const MinMaxFloat value{range.Float("Min"), range.Float("Max")};
    if (value.Max < value.Min) range.Fail("Max", "must not be below Min");
    range.Finish();
    return value;
}

}  // namespace

// Only the address of `references` is kept, so that object must outlive this one.
StandAloneRecords::StandAloneRecords(RecordReader unitAiTable, RecordReader possibleRewardTable,
                                     RecordReader missionTable, PendingReferences& references)
    : unitAiTable(std::move(unitAiTable)),
      possibleRewardTable(std::move(possibleRewardTable)),
      missionTable(std::move(missionTable)),
      references(&references) {}

// Checks a reference and returns its name; `at` is the place reported on failure. Null and "" get
// the "missing object" message, a number such as 5 gets "expected the name", and a text that is no
// key of the table gets "is not a record".
std::string StandAloneRecords::ReferenceName(const RecordReader::Json& value,
                                             const RecordReader& owner, const std::string& at,
                                             RecordReader& table) const {
    // The is_string test must come first, because get<std::string>() needs a text value.
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
        owner.FailAt(at,
                     "missing object: the reference is empty; name a record of " + table.Pointer());
    }
    if (!value.is_string()) owner.FailAt(at, "expected the name of a record of " + table.Pointer());
    std::string name = value.get<std::string>();
    if (!table.Has(name))
        owner.FailAt(at, "\"" + name + "\" is not a record of " + table.Pointer());
    return name;
}

std::shared_ptr<const game::UnitAiData> StandAloneRecords::UnitAiData(RecordReader& owner,
                                                                      std::string_view field) {
    return UnitAiDataByName(
        ReferenceName(owner.Value(field), owner, owner.FieldPointer(field), unitAiTable));
}

std::shared_ptr<const game::UnitAiData> StandAloneRecords::UnitAiDataByName(
    const std::string& name) {
    const auto found = unitAiDatas.find(name);
    if (found != unitAiDatas.end()) return found->second;

    RecordReader record = unitAiTable.Child(name);
    record.SetRecord("creature behaviour \"" + name + "\"");
    const MinMaxFloat moveDelay = ReadRange(record, "MoveDelay");
    const MinMaxFloat actionDelay = ReadRange(record, "ActionDelay");
    record.Finish();
    auto behaviour = std::make_shared<const game::UnitAiData>(moveDelay, actionDelay);
    // Stored only after the whole record has been read, so a conversion that throws leaves nothing
    // in the cache.
    unitAiDatas.emplace(name, behaviour);
    return behaviour;
}

PossibleRewardPtr StandAloneRecords::PossibleReward(RecordReader& owner, std::string_view field) {
    return PossibleRewardByName(
        ReferenceName(owner.Value(field), owner, owner.FieldPointer(field), possibleRewardTable));
}

// Keeps the order and the repeats of the array: "a", "b", "a" gives three pointers, the first and
// third to the same object. Array fills `pointers` next to the names, so pointers[i] locates
// element i in messages.
std::vector<PossibleRewardPtr> StandAloneRecords::PossibleRewards(RecordReader& owner,
                                                                  std::string_view field) {
    std::vector<std::string> pointers;
    const RecordReader::Json& names = owner.Array(field, pointers);
    std::vector<PossibleRewardPtr> rewards;
    rewards.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        rewards.push_back(
            PossibleRewardByName(ReferenceName(names[i], owner, pointers[i], possibleRewardTable)));
    }
    return rewards;
}

// Same scheme as UnitAiDataByName: the cache first, then the table, and an entry only after a
// complete conversion.
PossibleRewardPtr StandAloneRecords::PossibleRewardByName(const std::string& name) {
    const auto found = possibleRewards.find(name);
    if (found != possibleRewards.end()) return found->second;
    RecordReader record = possibleRewardTable.Child(name);
    record.SetRecord("possible reward \"" + name + "\"");
    PossibleRewardPtr reward = ConvertPossibleReward(std::move(record));
    possibleRewards.emplace(name, reward);
    return reward;
}

// Kind decides both the reward class and which fields are read. A new kind needs its own branch
// here, and it must read its fields before the common Finish at the end.
PossibleRewardPtr StandAloneRecords::ConvertPossibleReward(RecordReader record) {
    const std::string kind = record.NonEmptyText("Kind");
    PossibleRewardPtr reward;
    if (kind == "IncomeDependsRewardDataContainer") {
        reward = std::make_shared<const IncomeDependsPossibleReward>(record.Int("Modificator"));
    } else if (kind == "CurrencyPossibleRewardDataContainer") {
        std::string key = record.NonEmptyText("Currency");
        // Has to come before the next statement, which moves the key away.
        references->Require(PendingReferences::Kind::Currency, key, record.FieldPointer("Currency"),
                            record.Record());
        reward = std::make_shared<const CurrencyPossibleReward>(
            CurrencyValue{std::move(key), record.Amount("Value")});
    } else if (kind == "CreaturePossibleRewardDataContainer") {
        reward = std::make_shared<const CreaturePossibleReward>(record.Int("MaxLevelOffset"));
    } else if (kind == "RandomCreaturePossibleRewardDataContainer") {
        const int minOffset = record.Int("MinCreatureLevelOffset");
        const int maxOffset = record.Int("MaxCreatureLevelOffset");
        // Equal offsets are allowed: 1 and 1 pass, 2 and 1 fail.
        if (maxOffset < minOffset)
            record.Fail("MaxCreatureLevelOffset", "must not be below MinCreatureLevelOffset");
        reward = std::make_shared<const RandomCreaturePossibleReward>(minOffset, maxOffset);
    } else if (kind == "BoosterPossibleRewardDataContainer") {
        // The cast checks nothing by itself, so the bounds given here must be kept in step with
        // the values of BoosterTypes.
        const auto type = static_cast<BoosterTypes>(record.IntInRange("Type", 0, 3));
        reward = std::make_shared<const BoosterPossibleReward>(type, record.Seconds("Duration"));
    } else {
        // `reward` is still null in this branch; the code relies on Fail not returning, or a null
        // reward would be cached.
        record.Fail("Kind", "Not implemented for type " + kind);
    }
    record.Finish();
    return reward;
}

MissionData StandAloneRecords::Mission(const RecordReader::Json& reference,
                                       const RecordReader& owner, const std::string& at) {
    return ConvertMission(ReferenceName(reference, owner, at, missionTable));
}

// Missions have no cache: naming one twice gives two MissionData values, though their rewards are
// the same shared objects.
MissionData StandAloneRecords::ConvertMission(const std::string& name) {
    RecordReader record = missionTable.Child(name);
    record.SetRecord("mission \"" + name + "\"");
    std::string title = record.NonEmptyText("Name");
    // A missing field and an empty array both leave this without a value, so users have a single
    // "no rewards" case to test.
    std::optional<std::vector<PossibleRewardPtr>> rewards;
    if (record.Has("PossibleRewards")) {
        std::vector<PossibleRewardPtr> authored = PossibleRewards(record, "PossibleRewards");
        if (!authored.empty()) rewards = std::move(authored);
    }
    const TimeSpan duration = record.Seconds("Duration");
    record.Finish();
    return MissionData(name, std::move(title), std::move(rewards), duration);
}

// The results are dropped; only a failure matters. Names already used cost just a cache lookup.
// Converting a leftover reward also passes its currency key to the pending references.
void StandAloneRecords::CheckUnreferenced(const std::vector<MissionData>& listedMissions) {
    for (const std::string& name : unitAiTable.Keys()) UnitAiDataByName(name);
    for (const std::string& name : possibleRewardTable.Keys()) PossibleRewardByName(name);
    for (const std::string& name : missionTable.Keys()) {
        // Missions are matched by id, which ConvertMission sets to the record name; skipping the
        // listed ones avoids converting them a second time.
        const bool listed =
            std::any_of(listedMissions.begin(), listedMissions.end(),
                        [&name](const MissionData& mission) { return mission.Id() == name; });
        if (!listed) ConvertMission(name);
    }
}

}  // namespace game

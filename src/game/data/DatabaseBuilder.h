#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Database.h"
#include "game/data/DatabaseContainer.h"
#include "game/data/PendingReferences.h"
#include "game/data/PossibleRewardChance.h"
#include "game/data/RecordReader.h"
#include "game/data/StandAloneRecords.h"

namespace game {

// Turns one loaded data asset into the runtime Database, record by record in the fixed build
// order, then checks every id the records name. Any failure throws DatabaseLoadError and
// nothing of the database survives.
class DatabaseBuilder final {
public:
    explicit DatabaseBuilder(const DatabaseContainer& container);

    std::unique_ptr<Database> Build();

private:
    game::UnitsData BuildUnits(RecordReader record);
    game::ErasData BuildEras(RecordReader record);
    game::PlanetsData BuildPlanets(RecordReader record);
    PlanetData BuildPlanet(RecordReader& record);
    // The fields every upgrade has, its levels read by `readLevelValue`, and `extra` fields of
    // its kind passed on to its constructor.
    template <typename TUpgrade, typename ReadLevelValue, typename... Extra>
    TUpgrade BuildUpgrade(RecordReader record, const BigInteger& softPriceModificator,
                          ReadLevelValue readLevelValue, Extra... extra);
    game::PiggyBankUpgradeData BuildPiggyBank(RecordReader record,
                                              const BigInteger& softPriceModificator);
    game::LocalizationData BuildLocalization(RecordReader record);
    game::SocialNetworksData BuildSocialNetworks(RecordReader record);
    game::MarketData BuildMarket(RecordReader record);
    HardCurrencyMarketEntryData BuildHardCurrencyEntry(RecordReader& record, std::string price,
                                                       bool hasProduct);
    game::MoreGoldData BuildMoreGold(RecordReader record);
    game::VipData BuildVip(RecordReader record);
    game::FlyingChestData BuildFlyingChest(RecordReader record);
    void CheckFlyingChestCurrencies(const game::FlyingChestData& chest) const;
    void CheckFormulaRanges(const Database& database) const;
    game::InterstitionData BuildInterstition(RecordReader record);
    std::vector<PossibleRewardChance> BuildRewardChances(RecordReader& record,
                                                         std::string_view field);
    game::CurrencyDatas BuildCurrencies(RecordReader record);
    game::RouletteData BuildRoulette(RecordReader record);
    game::BoostersData BuildBoosters(RecordReader record);
    game::OffersData BuildOffers(RecordReader record);
    game::RateUsData BuildRateUs(RecordReader record);
    game::MissionsData BuildMissions(RecordReader record);
    game::TutorialData BuildTutorial(RecordReader record);
    game::AudioData BuildAudio(RecordReader record);

    // An authored price or amount: a currency key field and an amount text field.
    CurrencyValue ReadCurrencyValue(RecordReader& record, std::string_view keyField,
                                    std::string_view valueField);
    // Fails when `id` was already used by another record of the same kind.
    static void ExpectNewId(StringMap<std::string>& seen, const std::string& id,
                            RecordReader& record, std::string_view field, std::string_view kind);
    // Reads each record of the array `field`: its id (a non-empty text in `idField`) names the
    // record in messages as `kind` plus the id, an id an earlier record has is refused (as the
    // kind's `idName`), then `build(record, id)` reads the rest and every field must be read.
    template <typename Build>
    static void ForEachRecordWithId(RecordReader& parent, std::string_view field,
                                    std::string_view idField, std::string_view kind,
                                    std::string_view idName, Build build) {
        StringMap<std::string> seen;
        for (RecordReader& record : parent.Children(field)) {
            std::string id = record.NonEmptyText(idField);
            record.SetRecord(std::string(kind) + " \"" + id + "\"");
            ExpectNewId(seen, id, record, idField, idName);
            build(record, std::move(id));
            record.Finish();
        }
    }
    void ExpectHttps(RecordReader& record, std::string_view field, const std::string& url) const;

    const DatabaseContainer& container;
    RecordReader root;
    PendingReferences references;
    StandAloneRecords standAlone;
    StringMap<std::string> upgradeIds;  // upgrade id to the pointer of its first use
};

}  // namespace game

/*
 * Turns the parsed database document into one finished Database, refusing bad data with an error
 * that names its place. Build reads each top-level section with its own Build method, which takes
 * the fields through a RecordReader, checks ranges and duplicates on the spot and calls Finish
 * once its fields are read. Ids that point to other sections are only noted in references, because
 * their target may not be read yet, while rewards, missions and unit AI records come from
 * standAlone. When the Database exists, the noted ids are checked first, and the checks that
 * follow ids across sections run after that.
 */
#include "game/data/DatabaseBuilder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "game/data/CurrencyPossibleReward.h"
#include "game/data/DatabaseLoadError.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/economy/FormulaUtils.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

namespace {

// The eras follow each other as a chain that may branch, never as a loop: a loop would make
// every walk along the chain (prices, the catalog, a merge into the next era) endless.
void RefuseEraLoops(const RecordReader& record, const std::vector<EraData>& eras,
                    const std::map<std::string, std::string>& nextErasAt) {
    // The pointers refer to items of eras, so the vector must not change while this check runs.
    std::map<std::string, const EraData*> byId;
    for (const EraData& era : eras) byId[era.Id()] = &era;
    // An era without a mark has not been visited, Walking means it lies on the current path, and
    // Done means that everything after it has been walked. Only meeting a Walking era is a loop.
    // With a to b, a to c, b to d and c to d, the era d is already Done when c reaches it, so two
    // branches that join again are accepted.
    enum class Mark { Walking, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    // A std::function is used because the lambda has to call itself by name. The recursion goes as
    // deep as the longest chain of eras.
    std::function<void(const EraData&)> walk = [&](const EraData& era) {
        marks[era.Id()] = Mark::Walking;
        path.push_back(era.Id());
        for (std::size_t i = 0; i < era.NextEraIds().size(); ++i) {
            const std::string& next = era.NextEraIds()[i];
            const auto found = byId.find(next);
            if (found == byId.end()) continue;  // an unknown id is reported as such
            const auto mark = marks.find(next);
            // This test comes before the recursive call. A step back onto the current path has to
            // fail here, or the walk would never end.
            if (mark != marks.end() && mark->second == Mark::Walking) {
                // The message starts at the repeated era, not at the start of the path: with the
                // path a, b, c and a link from c back to b, it reads "b" -> "c" -> "b", and a is
                // left out.
                std::string loop;
                for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at)
                    loop += "\"" + *at + "\" -> ";
                // The error points at the one NextEraIds entry that closes the loop. The lookup
                // with at() relies on the caller having stored a pointer for each era in the list.
                record.FailAt(nextErasAt.at(era.Id()) + "/" + std::to_string(i),
                              "the eras loop: " + loop + "\"" + next + "\"");
            }
            // Eras marked Done are skipped, so each era is walked once however many branches lead
            // to it.
            if (mark == marks.end()) walk(*found->second);
        }
        // The era leaves the path before its siblings are walked; otherwise it would show up in
        // the text of a loop it has no part in.
        path.pop_back();
        marks[era.Id()] = Mark::Done;
    };
    // Each era is tried as a start, because there may be several separate chains, and a closed
    // loop has no first era from which it could be found.
    for (const EraData& era : eras)
        if (!marks.contains(era.Id())) walk(era);
}
// Store price text shown until the purchase service reports the localized price.
constexpr const char* NonPriceText = "-";
// Takes the place of a price on the pack that is paid for by watching an advertisement.
constexpr const char* AdsPriceText = "Ads";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Both ends are allowed: 0 and 1 pass, 1.5 fails. Reward weights do not go through here, since
// they may be above 1; see BuildRewardChances.
float ReadChance(RecordReader& record, std::string_view field) {
    const float chance = record.Float(field);
    if (chance < 0 || chance > 1) record.Fail(field, "a chance must lie between 0 and 1");
    return chance;
}

// Zero is refused as well as negative numbers. Fields where 0 has a meaning, such as a creature
// index or a currency cap, are read in other ways.
int ReadPositive(RecordReader& record, std::string_view field) {
    const int value = record.Int(field);
    if (value <= 0) record.Fail(field, "must be above 0, found " + std::to_string(value));
    return value;
}

}  // namespace

// The three sections given to standAlone hold records that other sections ask for, so they are
// opened before any Build method runs. Members are constructed in the order the class declares
// them, and standAlone is made from children of root, so root has to be declared before it.
DatabaseBuilder::DatabaseBuilder(const DatabaseContainer& container)
    : container(container),
      root(container.Source(), container.Document(), "", ""),
      standAlone(root.Child("UnitAiDataContainers"), root.Child("PossibleRewardContainers"),
                 root.Child("MissionDataContainers"), references) {}

// Meant to run once per builder: upgradeIds and references keep what they collected, so a second
// run would report the first upgrade id it reads as a duplicate.
std::unique_ptr<Database> DatabaseBuilder::Build() {
    game::UnitsData units = BuildUnits(root.Child("UnitsData"));
    game::ErasData eras = BuildEras(root.Child("ErasData"));
    game::PlanetsData planets = BuildPlanets(root.Child("PlanetsData"));
    game::LocalizationData localization = BuildLocalization(root.Child("LocalizationData"));
    game::SocialNetworksData socialNetworks = BuildSocialNetworks(root.Child("SocialNetworksData"));
    game::MarketData market = BuildMarket(root.Child("MarketData"));
    game::MoreGoldData moreGold = BuildMoreGold(root.Child("MoreGoldData"));
    game::VipData vip = BuildVip(root.Child("VipData"));
    game::FlyingChestData flyingChest = BuildFlyingChest(root.Child("FlyingChestDataContainer"));
    game::InterstitionData interstition =
        BuildInterstition(root.Child("InterstitionDataContainer"));
    game::CurrencyDatas currencies = BuildCurrencies(root.Child("CurrenciesData"));
    game::RouletteData roulette = BuildRoulette(root.Child("RouletteData"));
    game::BoostersData boosters = BuildBoosters(root.Child("BoostersData"));
    game::OffersData offers = BuildOffers(root.Child("OffersData"));
    game::RateUsData rateUs = BuildRateUs(root.Child("RateUsData"));
    game::MissionsData missions = BuildMissions(root.Child("MissionsData"));
    game::TutorialData tutorial = BuildTutorial(root.Child("TutorialData"));
    game::AudioData audio = BuildAudio(root.Child("AudioData"));
    // This has to follow the units, flying chest, interstition, roulette and missions, the
    // sections that take records from standAlone. Before that, a record that is still to be asked
    // for could not be told from one that nobody uses.
    standAlone.CheckUnreferenced(missions.Missions());
    root.Finish();

    // Designated initializers must follow the field order of DatabaseDef, which differs from the
    // reading order above: units are read first, but planets are named first here. A new section
    // needs a line in both places.
    auto database = std::make_unique<Database>(DatabaseDef{
        .planetsData = std::move(planets),
        .unitsData = std::move(units),
        .erasData = std::move(eras),
        .localizationData = std::move(localization),
        .socialNetworksData = std::move(socialNetworks),
        .marketData = std::move(market),
        .moreGoldData = moreGold,
        .vipData = std::move(vip),
        .flyingChestData = std::move(flyingChest),
        .interstitionData = std::move(interstition),
        .currencyDatas = std::move(currencies),
        .rouletteData = std::move(roulette),
        .boostersData = std::move(boosters),
        .offersData = std::move(offers),
        .rateUsData = std::move(rateUs),
        .tutorialData = std::move(tutorial),
        .audioData = std::move(audio),
        .missionsData = std::move(missions),
    });
    // The ids are checked against the finished database, so a section may name something that is
    // read after it; the planets, for example, name currencies in their upgrade prices long before
    // the currencies are read. It must run before CheckFormulaRanges, which follows era ids and
    // counts on each of them existing.
    references.Check(*database, container.Source());
    CheckFlyingChestCurrencies(database->FlyingChestData());
    CheckFormulaRanges(*database);
    return database;
}

namespace {

// How many creatures the longest walk along a planet's eras holds: the global index of its
// last creature plus one.
int CreaturesOnLongestEraChain(const game::ErasData& eras, const std::string& eraId,
                               std::map<std::string, int>& known) {
    // The count depends only on the era and not on the planet that leads to it, so known is shared
    // between planets, and branches that meet again are counted once. The recursion ends because
    // BuildEras has already refused loops.
    const auto found = known.find(eraId);
    if (found != known.end()) return found->second;
    const EraData& era = eras.GetEraData(eraId);
    // Stays 0 for an era with nothing after it, which ends the chain.
    int longestNext = 0;
    for (const std::string& next : era.NextEraIds())
        longestNext = std::max(longestNext, CreaturesOnLongestEraChain(eras, next, known));
    // Branches are compared, not added up. An era of 5 creatures followed by either one of 3 or
    // one of 7 gives 5 + 7 = 12.
    const int count = static_cast<int>(era.UnitDataIds().size()) + longestNext;
    known[eraId] = count;
    return count;
}

}  // namespace

// Every price a planet can ask for stays inside the float range of its formula, for its last
// creature and for any number of purchases a save can hold: data that would leave it is refused
// here rather than stopping the game when the shop first asks for the price. The income formula
// (2^index) holds far more creatures than the price formula (2.79^index), so it needs no check.
void DatabaseBuilder::CheckFormulaRanges(const Database& database) const {
    std::map<std::string, int> creaturesFrom;
    const auto& planets = database.PlanetsData().PlanetDatas();
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const PlanetData& planet = planets[i];
        // Global indexes start at 0, so a chain of 12 creatures ends at index 11.
        const int lastIndex =
            CreaturesOnLongestEraChain(database.ErasData(), planet.StartEraId(), creaturesFrom) - 1;
        // BuildEras refuses an era without creatures, so a chain holds at least one; this line
        // keeps an index of -1 away from the formula all the same.
        if (lastIndex < 0) continue;
        try {
            // The returned price is dropped, as the call is made only to see whether it throws
            // FormulaOverflowError. The largest int stands for the highest purchase count a save
            // can hold.
            FormulaUtils::GetUnitSoftPrice(lastIndex, std::numeric_limits<int>::max(),
                                           planet.UnitPriceModificator(),
                                           planet.UnitBuyPriceIncreaseModificator());
        } catch (const FormulaOverflowError&) {
            // The pointer uses the position in the array, counted from 0, while the message counts
            // creatures from 1: index 11 is reported as creature 12.
            throw DatabaseLoadError(
                container.Source(), "/PlanetsData/PlanetDatas/" + std::to_string(i),
                "planet " + Quoted(planet.Id()),
                "the price of creature " + std::to_string(lastIndex + 1) +
                    " leaves the float range of the price formula: fewer creatures or a smaller "
                    "UnitBuyPriceIncreaseModificator");
        }
    }
}

// The chest's preview shows the range of crystals and the range of coins it may hold; an
// income-dependent reward is paid in coins. Checked once every reference is known to be sound,
// so that a reward naming an unknown currency is reported as such first.
void DatabaseBuilder::CheckFlyingChestCurrencies(const game::FlyingChestData& chest) const {
    const auto& rewards = chest.PossibleRewards();
    // Tells whether at least one reward of the chest pays in the given currency. The kind of a
    // reward is found by casting, so a new reward class that pays crystals or coins has to be
    // added here, or a chest that relies on it is refused.
    const auto holds = [&rewards](std::string_view currency) {
        return std::any_of(rewards.begin(), rewards.end(), [currency](const auto& entry) {
            if (const auto* value = dynamic_cast<const CurrencyPossibleReward*>(entry.Reward.get()))
                return value->Value().Currency == currency;
            // An income-dependent reward counts for coins only. A chest with one such reward and
            // one crystal reward therefore passes without any fixed coin reward.
            return currency == CurrencyKeys::Soft &&
                   dynamic_cast<const IncomeDependsPossibleReward*>(entry.Reward.get()) != nullptr;
        });
    };
    // Crystals are looked for first, and the first gap throws, so a chest that lacks both is
    // reported for crystals only.
    for (const char* currency : {CurrencyKeys::Hard, CurrencyKeys::Soft}) {
        if (holds(currency)) continue;
        throw DatabaseLoadError(container.Source(),
                                "/FlyingChestDataContainer/PossibleRewardChanceContainers", "",
                                std::string("the chest needs at least one ") + Quoted(currency) +
                                    " currency reward for its preview, found none");
    }
}

game::UnitsData DatabaseBuilder::BuildUnits(RecordReader record) {
    std::vector<UnitData> units;
    ForEachRecordWithId(record, "UnitDatas", "Id", "creature", "creature id",
                        [&](RecordReader& unit, std::string id) {
                            // Fields are read into locals because C++ does not fix the order in
                            // which function arguments are evaluated. Reading two of them inside
                            // the call would leave open which of two bad fields is reported first.
                            std::string name = unit.NonEmptyText("Name");
                            std::string sprite = unit.NonEmptyText("Sprite");
                            units.emplace_back(std::move(id), std::move(name), std::move(sprite),
                                               standAlone.UnitAiData(unit, "UnitAiData"));
                        });

    RecordReader critical = record.Child("UnitTapCriticalData");
    std::vector<CriticalSettings> settings;
    for (RecordReader& row : critical.Children("Settings")) {
        // Unlike function arguments, the items of a braced list are evaluated from left to right,
        // so Chance is read and checked before Rate.
        settings.push_back(CriticalSettings{ReadChance(row, "Chance"), row.Int("Rate")});
        row.Finish();
    }
    critical.Finish();

    RecordReader bonus = record.Child("BonusEvolutionData");
    const float chance = ReadChance(bonus, "Chance");
    const int minOffset = bonus.Int("MinLevelOffset");
    const int maxOffset = bonus.Int("MaxLevelOffset");
    // Equal offsets are allowed and leave a range of a single index. Negative offsets are fine
    // too: -3 with -1 passes, -1 with -3 is refused.
    if (maxOffset < minOffset) bonus.Fail("MaxLevelOffset", "must not be below MinLevelOffset");
    const TimeSpan interval = bonus.Seconds("Interval");
    bonus.Finish();

    const int availableOffset = record.Int("AvailableForBuyingIndexOffset");
    record.Finish();
    return game::UnitsData(std::move(units), game::UnitTapCriticalData(std::move(settings)),
                           game::BonusEvolutionData(minOffset, maxOffset, chance, interval),
                           availableOffset);
}

game::ErasData DatabaseBuilder::BuildEras(RecordReader record) {
    std::vector<EraData> eras;
    // The pointers are kept because the loop check runs after the whole list is read, when the
    // reader of each single era is gone, and it still has to name the exact entry.
    std::map<std::string, std::string> nextErasAt;  // era id to the pointer of its NextEraIds
    ForEachRecordWithId(
        record, "EraDatas", "Id", "era", "era id", [&](RecordReader& era, std::string id) {
            std::string name = era.NonEmptyText("Name");
            std::string newEraBigIcon = era.NonEmptyText("NewEraBigIcon");
            std::vector<std::string> unitIds = era.TextArray("UnitDataIds");
            // The walk along the eras in CreaturesOnLongestEraChain depends on this rule: with it,
            // each era adds at least 1 to the count.
            if (unitIds.empty()) era.Fail("UnitDataIds", "an era needs at least one creature");
            for (std::size_t i = 0; i < unitIds.size(); ++i) {
                // Nothing is looked up yet. The pointer goes down to the single item of the list,
                // so a wrong id in a long list can be found at once when the check runs.
                references.Require(PendingReferences::Kind::Unit, unitIds[i],
                                   era.FieldPointer("UnitDataIds") + "/" + std::to_string(i),
                                   era.Record());
            }
            std::string background = era.NonEmptyText("Background");
            std::string newEraIcon = era.NonEmptyText("NewEraIcon");
            std::string iconDefault = era.NonEmptyText("EraIconDefault");
            std::string iconSelected = era.NonEmptyText("EraIconSelected");
            std::vector<std::string> nextEraIds = era.TextArray("NextEraIds");
            for (std::size_t i = 0; i < nextEraIds.size(); ++i) {
                const std::string at = era.FieldPointer("NextEraIds") + "/" + std::to_string(i);
                // Only the items before i are searched, and a result equal to begin() + i means
                // that nothing was found. In the list b, c, b the third item finds the first one
                // and is refused, with the error pointing at the later entry.
                if (std::find(nextEraIds.begin(), nextEraIds.begin() + i, nextEraIds[i]) !=
                    nextEraIds.begin() + i)
                    era.FailAt(at, "the era \"" + nextEraIds[i] + "\" is listed twice");
                references.Require(PendingReferences::Kind::Era, nextEraIds[i], at, era.Record());
            }
            // This must come before the era is built, because the id is moved away in the next
            // statement and would no longer serve as the key.
            nextErasAt[id] = era.FieldPointer("NextEraIds");
            eras.emplace_back(EraDef{.id = std::move(id),
                                     .name = std::move(name),
                                     .newEraBigIcon = std::move(newEraBigIcon),
                                     .unitDataIds = std::move(unitIds),
                                     .background = std::move(background),
                                     .newEraIcon = std::move(newEraIcon),
                                     .eraIconDefault = std::move(iconDefault),
                                     .eraIconSelected = std::move(iconSelected),
                                     .nextEraIds = std::move(nextEraIds)});
        });
    record.Finish();
    // It runs on the complete list, since an era may name one that is listed after it. Ids that
    // match no era are passed over here and left to references.Check. Without this step,
    // CreaturesOnLongestEraChain could recurse without end.
    RefuseEraLoops(record, eras, nextErasAt);
    return game::ErasData(std::move(eras));
}

game::PlanetsData DatabaseBuilder::BuildPlanets(RecordReader record) {
    std::vector<PlanetData> planets;
    ForEachRecordWithId(
        record, "PlanetDatas", "Id", "planet", "planet id",
        [&](RecordReader& planet, const std::string&) { planets.push_back(BuildPlanet(planet)); });
    if (planets.empty()) record.Fail("PlanetDatas", "the game needs at least one planet");
    record.Finish();
    return game::PlanetsData(std::move(planets));
}

PlanetData DatabaseBuilder::BuildPlanet(RecordReader& planet) {
    // BuildPlanets ignores the id its callback is given, so the field is read again here, and this
    // method needs nothing but the record.
    std::string id = planet.NonEmptyText("Id");
    std::string name = planet.NonEmptyText("Name");
    const float positionFactor = planet.Float("PositionFactor");
    std::string startEraId = planet.NonEmptyText("StartEraDataId");
    references.Require(PendingReferences::Kind::Era, startEraId,
                       planet.FieldPointer("StartEraDataId"), planet.Record());
    std::string icon = planet.NonEmptyText("Icon");
    BigInteger price = planet.ShortAmount("Price");  // never negative in short form
    BigInteger unitPriceModificator = planet.ShortAmount("UnitPriceModificator");
    BigInteger unitIncomeModificator = planet.ShortAmount("UnitIncomeModificator");
    // Read before the upgrades because it scales their coin prices. It is used up there and is not
    // stored in the planet, so nothing can apply it to a price a second time later.
    const BigInteger upgradesSoftPriceModificator =
        planet.ShortAmount("UpgradesSoftPriceModificator");
    const int tapModificatorRate = planet.Int("TapModificatorRate");
    const float unitBuyPriceIncreaseModificator = planet.Float("UnitBuyPriceIncreaseModificator");

    // The braced list is evaluated from left to right, so the upgrades are read in the order
    // written here. The items are matched by position: the default egg interval has to stay
    // second, right after the egg timer upgrade it belongs with.
    PlanetData::Upgrades upgrades{
        BuildUpgrade<game::EggTimerUpgradeData>(
            planet.Child("EggTimerUpgradeData"), upgradesSoftPriceModificator,
            [](RecordReader& level, CurrencyValue price) {
                return EggTimerUpgradeDataLevel(std::move(price),
                                                ReadPositive(level, "TargetEggTime"));
            }),
        ReadPositive(planet, "DefaultEggTimerInterval"),
        BuildUpgrade<game::CombineCreaturesRewardUpgradeData>(
            planet.Child("CombineCreaturesRewardUpgradeData"), upgradesSoftPriceModificator,
            [](RecordReader& level, CurrencyValue price) {
                return CombineCreaturesRewardUpgradeDataLevel(
                    std::move(price), ReadPositive(level, "TargetCombinesCount"));
            }),
        BuildUpgrade<game::EggCreatureLevelUpgradeData>(
            planet.Child("EggCreatureLevelUpgradeData"), upgradesSoftPriceModificator,
            [](RecordReader& level, CurrencyValue price) {
                // This is an index counted from 0, so 0 is valid here, while the values of the
                // other upgrades must be above 0.
                const int target = level.Int("TargetCreatureLevel");
                if (target < 0)
                    level.Fail("TargetCreatureLevel", "a creature index must not be negative");
                return EggCreatureLevelUpgradeDataLevel(std::move(price), target);
            }),
        BuildPiggyBank(planet.Child("PiggyBankUpgradeData"), upgradesSoftPriceModificator),
    };

    // The four levels are set by name. As plain ints in a row, two of them could change places
    // without the compiler noticing.
    PlanetData::ButtonLevels buttons;
    buttons.Creatures = planet.Int("CreaturesButtonUnitLevelRequired");
    buttons.Upgrades = planet.Int("UpgradesButtonUnitLevelRequired");
    buttons.Market = planet.Int("MarketButtonUnitLevelRequired");
    buttons.Map = planet.Int("MapButtonUnitLevelRequired");

    return PlanetData(PlanetDef{.id = std::move(id),
                                .name = std::move(name),
                                .positionFactor = positionFactor,
                                .startEraId = std::move(startEraId),
                                .icon = std::move(icon),
                                .price = CurrencyValue{CurrencyKeys::Soft, std::move(price)},
                                .unitPriceModificator = std::move(unitPriceModificator),
                                .unitIncomeModificator = std::move(unitIncomeModificator),
                                .tapModificatorRate = tapModificatorRate,
                                .unitBuyPriceIncreaseModificator = unitBuyPriceIncreaseModificator,
                                .buttonLevels = buttons,
                                .upgrades = std::move(upgrades)});
}

// Reads the part that the four planet upgrades have in common. The caller's readLevelValue reads
// the one field that differs per level and builds the level from it and the finished price;
// anything in extra goes to the end of the upgrade's constructor. The template is defined in this
// source file, so it can be used only here unless it is moved to a header or explicitly
// instantiated.
template <typename TUpgrade, typename ReadLevelValue, typename... Extra>
TUpgrade DatabaseBuilder::BuildUpgrade(RecordReader record, const BigInteger& softPriceModificator,
                                       ReadLevelValue readLevelValue, Extra... extra) {
    std::string id = record.NonEmptyText("Id");
    // The upgrade is added to the name the record already has, so later errors name both. That is
    // why the id is read before any other field.
    record.SetRecord(record.Record() + ", upgrade " + Quoted(id));
    // The map upgradeIds belongs to the builder, not to one planet, so an upgrade id must be
    // unique across all planets and all four kinds of upgrade.
    ExpectNewId(upgradeIds, id, record, "Id", "upgrade id");
    std::string name = record.NonEmptyText("Name");
    std::string iconTemplate = record.NonEmptyText("IconTemplate");
    std::vector<typename TUpgrade::Level> levels;
    for (RecordReader& level : record.Children("Levels")) {
        CurrencyValue price = ReadCurrencyValue(level, "Currency", "Value");
        // Only coin prices are scaled, and this happens before the level takes over the price.
        // With a modificator of 1000, a price of 25 in "Soft" becomes 25000, while 25 in "Hard"
        // stays 25.
        if (price.Currency == CurrencyKeys::Soft) price.Value *= softPriceModificator;
        // The level's own field is read inside this call from the same reader, so Finish may only
        // follow it.
        levels.push_back(readLevelValue(level, std::move(price)));
        level.Finish();
    }
    std::string description = record.NonEmptyText("Description");
    const int unitLevelRequired = record.Int("UnitLevelRequired");
    record.Finish();
    return TUpgrade(std::move(id), std::move(name), std::move(iconTemplate), std::move(levels),
                    std::move(description), unitLevelRequired, extra...);
}

game::PiggyBankUpgradeData DatabaseBuilder::BuildPiggyBank(RecordReader record,
                                                           const BigInteger& softPriceModificator) {
    // Read before the record is handed on, because BuildUpgrade finishes the record. The value
    // comes back as the extra constructor argument at the end of the call.
    const TimeSpan minOfflineTime = record.FloatSeconds("MinOfflineTime");
    return BuildUpgrade<game::PiggyBankUpgradeData>(
        record, softPriceModificator,
        [](RecordReader& level, CurrencyValue price) {
            return PiggyBankUpgradeLevelData(std::move(price), ReadPositive(level, "Time"));
        },
        minOfflineTime);
}

game::LocalizationData DatabaseBuilder::BuildLocalization(RecordReader record) {
    std::vector<std::string> languages = record.TextArray("Languages");
    if (languages.empty()) record.Fail("Languages", "the game needs at least one language");
    // Looks into the local list by reference, so languages may be moved into the result only after
    // the last use of this check.
    const auto isLanguage = [&languages](const std::string& code) {
        return std::find(languages.begin(), languages.end(), code) != languages.end();
    };
    std::string defaultLanguage = record.NonEmptyText("DefaultLanguage");
    if (!isLanguage(defaultLanguage)) {
        record.Fail("DefaultLanguage",
                    Quoted(defaultLanguage) + " is not one of /LocalizationData/Languages");
    }
    StringMap<std::string> seen;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (RecordReader& pair : record.Children("SystemLanguagePairs")) {
        std::string systemLanguage = pair.NonEmptyText("SystemLanguage");
        // Two or three plain lower-case letters: "en" and "fil" pass, while "EN", "en-US" and
        // "english" do not. The letters are compared directly, so the result does not depend on
        // the program's locale.
        const bool isCode = systemLanguage.size() >= 2 && systemLanguage.size() <= 3 &&
                            std::all_of(systemLanguage.begin(), systemLanguage.end(),
                                        [](char c) { return c >= 'a' && c <= 'z'; });
        if (!isCode) {
            pair.Fail("SystemLanguage",
                      "expected a device language code such as \"en\" or \"ru\", found " +
                          Quoted(systemLanguage));
        }
        // Only the device side must be unique, so that a device language leads to one game
        // language. Several device languages may share the same game language.
        ExpectNewId(seen, systemLanguage, pair, "SystemLanguage", "system language");
        std::string language = pair.NonEmptyText("Language");
        if (!isLanguage(language))
            pair.Fail("Language", Quoted(language) + " is not one of /LocalizationData/Languages");
        pair.Finish();
        pairs.emplace_back(std::move(systemLanguage), std::move(language));
    }
    record.Finish();
    return game::LocalizationData(std::move(languages), std::move(defaultLanguage),
                                  std::move(pairs));
}

game::SocialNetworksData DatabaseBuilder::BuildSocialNetworks(RecordReader record) {
    std::vector<SocialNetworkData> networks;
    for (RecordReader& network : record.Children("SocialNetworkDatas")) {
        std::string url = network.NonEmptyText("Url");
        // Checked before the address is moved into the network's record.
        ExpectHttps(network, "Url", url);
        std::string icon = network.NonEmptyText("Icon");
        networks.emplace_back(std::move(url), std::move(icon),
                              network.TextArray("CompatibilityLanguages"));
        network.Finish();
    }
    record.Finish();
    return game::SocialNetworksData(std::move(networks));
}

game::MarketData DatabaseBuilder::BuildMarket(RecordReader record) {
    std::vector<BoosterMarketEntryData> boosters;
    for (RecordReader& entry : record.Children("BoosterMarketEntryDatas")) {
        // The range 0 to 3 matches the values of BoosterTypes, which makes the cast valid. A new
        // booster type needs this upper limit raised as well.
        const auto type = static_cast<BoosterTypes>(entry.IntInRange("Type", 0, 3));
        std::string name = entry.NonEmptyText("Name");
        std::string icon = entry.NonEmptyText("Icon");
        const TimeSpan duration = entry.Seconds("Duration");
        std::string description = entry.NonEmptyText("Description");
        BigInteger price = entry.NonNegativeAmount("Price");
        entry.Finish();
        boosters.emplace_back(type, std::move(name), std::move(icon), std::move(description),
                              duration, CurrencyValue{CurrencyKeys::Hard, std::move(price)});
    }

    std::vector<HardCurrencyMarketEntryData> packs;
    for (RecordReader& entry : record.Children("HardCurrencyMarketEntryDatas")) {
        // The last argument says that the pack is a store product and must have a product id. The
        // price shown is a placeholder, since the data file holds none.
        packs.push_back(BuildHardCurrencyEntry(entry, NonPriceText, true));
        entry.Finish();
    }
    RecordReader adsEntry = record.Child("HardCurrencyAdsMarketEntryData");
    // The advertisement pack is a single record and not part of the list above. It goes through
    // the same reader, but without a product.
    HardCurrencyMarketEntryData adsPack = BuildHardCurrencyEntry(adsEntry, AdsPriceText, false);
    adsEntry.Finish();

    std::vector<SoftCurrencyMarketEntryData> softEntries;
    for (RecordReader& entry : record.Children("SoftCurrencyMarketEntryDatas")) {
        std::string name = entry.NonEmptyText("Name");
        std::string icon = entry.NonEmptyText("Icon");
        // A factor of 0 would sell nothing and a negative one would take coins away, so both are
        // refused.
        const int modificator = ReadPositive(entry, "Modificator");
        BigInteger price = entry.NonNegativeAmount("Price");
        entry.Finish();
        softEntries.emplace_back(std::move(name), std::move(icon), modificator,
                                 CurrencyValue{CurrencyKeys::Hard, std::move(price)});
    }
    record.Finish();
    return game::MarketData(std::move(boosters), std::move(packs), std::move(adsPack),
                            std::move(softEntries), NonPriceText);
}

// Leaves Finish to the caller, which owns the entry.
HardCurrencyMarketEntryData DatabaseBuilder::BuildHardCurrencyEntry(RecordReader& entry,
                                                                    std::string price,
                                                                    bool hasProduct) {
    std::string name = entry.NonEmptyText("Name");
    std::string icon = entry.NonEmptyText("Icon");
    BigInteger reward = entry.Amount("Reward");
    // The advertisement pack is not a store product: its product id is always empty.
    std::string productId = hasProduct ? entry.NonEmptyText("ProductId") : "";
    // The text is read and dropped, so that the field counts as read when the caller finishes the
    // entry. Data that still has a ProductId here can therefore be loaded, though the value has no
    // effect.
    if (!hasProduct && entry.Has("ProductId")) entry.Text("ProductId");
    return HardCurrencyMarketEntryData(std::move(name), std::move(icon),
                                       CurrencyValue{CurrencyKeys::Hard, std::move(reward)},
                                       std::move(price), std::move(productId));
}

game::MoreGoldData DatabaseBuilder::BuildMoreGold(RecordReader record) {
    // Both durations have the same type and are passed on by position, so swapping them would
    // still compile and would give each boost the other's length.
    const TimeSpan x2 = record.Seconds("X2DurationSeconds");
    const TimeSpan x4 = record.Seconds("X4DurationSeconds");
    const int unitLevelRequired = record.Int("UnitLevelRequired");
    record.Finish();
    return game::MoreGoldData(x2, x4, unitLevelRequired);
}

game::VipData DatabaseBuilder::BuildVip(RecordReader record) {
    const int trialDays = record.Int("TrialDays");
    const int softCurrencyRate = ReadPositive(record, "SoftCurrencyRate");
    const float hardCurrencyBoostRate = record.Float("HardCurrencyBoostRate");
    BigInteger bonus = record.Amount("HardCurrencyEveryDayBonus");
    record.Finish();
    // The file holds no subscription price, so the placeholder text is passed on. The daily bonus
    // is in crystals whatever the file says, because only its amount is read.
    return game::VipData(trialDays, NonPriceText, softCurrencyRate, hardCurrencyBoostRate,
                         CurrencyValue{CurrencyKeys::Hard, std::move(bonus)});
}

game::FlyingChestData DatabaseBuilder::BuildFlyingChest(RecordReader record) {
    const TimeSpan interval = record.Seconds("IntervalSeconds");
    const int levelRequired = record.Int("OpenedCreatureLevelRequired");
    // The mix of rewards is not judged here, since the rewards may name currencies that are read
    // later; CheckFlyingChestCurrencies does that at the end of Build.
    std::vector<PossibleRewardChance> rewards =
        BuildRewardChances(record, "PossibleRewardChanceContainers");
    record.Finish();
    return game::FlyingChestData(interval, levelRequired, std::move(rewards));
}

game::InterstitionData DatabaseBuilder::BuildInterstition(RecordReader record) {
    const TimeSpan interval = record.Seconds("Interval");
    // The list has the same form as the chest's, under another field name, but it does not have to
    // contain any particular currency.
    std::vector<PossibleRewardChance> rewards = BuildRewardChances(record, "PossibleRewards");
    const int levelRequired = record.Int("UnitLevelRequired");
    record.Finish();
    return game::InterstitionData(interval, std::move(rewards), levelRequired);
}

std::vector<PossibleRewardChance> DatabaseBuilder::BuildRewardChances(RecordReader& record,
                                                                      std::string_view field) {
    std::vector<PossibleRewardChance> rewards;
    for (RecordReader& entry : record.Children(field)) {
        // Despite the field's name this is a weight and not a probability, so values such as 30
        // and 10 are valid and need not add up to 1. A weight of 0 is accepted too.
        const float chance = entry.Float("Chance");
        if (chance < 0) entry.Fail("Chance", "a weight must not be negative");
        rewards.push_back(PossibleRewardChance{chance, standAlone.PossibleReward(entry, "Reward")});
        entry.Finish();
    }
    return rewards;
}

game::CurrencyDatas DatabaseBuilder::BuildCurrencies(RecordReader record) {
    game::CurrencyDatas currencies;
    ForEachRecordWithId(
        record, "CurrencyDatas", "Key", "currency", "currency key",
        [&](RecordReader& currency, std::string key) {
            std::string icon = currency.NonEmptyText("Icon");
            // A cap of 0 means that the currency has no limit.
            const int maxCount = currency.NonNegativeInt("MaxCount");
            std::optional<AutoRecoverableData> recover;
            // The interval is required only when the refill is on. Without it, recover stays
            // empty, and the currency reports that it does not refill.
            if (currency.Bool("IsAutoRecoverable")) {
                const TimeSpan interval = currency.Seconds("RecoverInterval");
                if (interval <= TimeSpan::Zero())
                    currency.Fail("RecoverInterval", "a refill interval must be above 0");
                // The amount per refill is fixed at 1 and cannot be set in the file. An interval
                // of 600 seconds therefore gives one unit every ten minutes.
                recover = AutoRecoverableData(interval, 1);
            } else if (currency.Has("RecoverInterval")) {
                // The result is dropped; the field is read only so that it counts as read when the
                // record is finished.
                currency.Value("RecoverInterval");  // kept in the file, unused without refill
            }
            currencies.AddCurrencyData(
                CurrencyData(std::move(key), std::move(icon), maxCount, recover));
        });
    record.Finish();
    return currencies;
}

game::RouletteData DatabaseBuilder::BuildRoulette(RecordReader record) {
    RecordReader defaultPriceRecord = record.Child("DefaultPrice");
    CurrencyValue defaultPrice = ReadCurrencyValue(defaultPriceRecord, "Currency", "Value");
    defaultPriceRecord.Finish();
    RecordReader alternativePriceRecord = record.Child("AlternativePrice");
    CurrencyValue alternativePrice = ReadCurrencyValue(alternativePriceRecord, "Currency", "Value");
    alternativePriceRecord.Finish();

    StringMap<std::string> seen;
    std::vector<RouletteSlotData> slots;
    for (RecordReader& slot : record.Children("RouletteSlotDatas")) {
        std::string name = slot.NonEmptyText("Name");
        // The name is set before the duplicate check, so that its error and the later ones say
        // which slot is meant.
        slot.SetRecord("roulette slot " + Quoted(name));
        ExpectNewId(seen, name, slot, "Name", "roulette slot name");
        std::string icon = slot.NonEmptyText("Icon");
        std::vector<float> chances = slot.FloatArray("Chances");
        // Only shorter lists are refused; a list of four values passes and is handed on whole.
        if (chances.size() < 3) {
            slot.Fail("Chances",
                      "needs three values: the first reel's weight and the chances that the "
                      "second and third reels repeat the symbol");
        }
        std::vector<RouletteSlotRewardData> rewards;
        for (RecordReader& reward : slot.Children("RouletteSlotRewards")) {
            // A reward is given for 1, 2 or 3 equal symbols, and the upper limit follows from the
            // three reels.
            const int count = reward.IntInRange("SlotsCount", 1, 3);
            rewards.push_back(
                RouletteSlotRewardData{count, standAlone.PossibleReward(reward, "PossibleReward")});
            reward.Finish();
        }
        slot.Finish();
        slots.emplace_back(std::move(name), std::move(icon), std::move(chances),
                           std::move(rewards));
    }
    const int levelRequired = record.Int("UnitLevelRequired");
    record.Finish();
    return game::RouletteData(std::move(defaultPrice), std::move(alternativePrice),
                              std::move(slots), levelRequired);
}

game::BoostersData DatabaseBuilder::BuildBoosters(RecordReader record) {
    // Each booster has a record of its own with only an icon in it. The lambda works on the
    // section's reader, so all four calls must come before record.Finish.
    const auto read = [&record](std::string_view field) {
        RecordReader booster = record.Child(field);
        BoosterData data(booster.NonEmptyText("Icon"));
        booster.Finish();
        return data;
    };
    BoosterData x2 = read("SoftCurrencyIncomeX2Data");
    BoosterData x4 = read("SoftCurrencyIncomeX4Data");
    BoosterData birthrate = read("BirthrateX2Data");
    BoosterData sale = read("CreaturesSaleData");
    record.Finish();
    // The constructor expects the boosters in the order of the BoosterTypes values. All four
    // arguments have the same type, so a swap would compile and show the wrong icons.
    return game::BoostersData(std::move(x2), std::move(x4), std::move(birthrate), std::move(sale));
}

game::OffersData DatabaseBuilder::BuildOffers(RecordReader record) {
    game::OffersData offers;
    for (RecordReader& offer : record.Children("Offers")) {
        std::string idText;
        // Two forms of the id are kept: the parsed Guid to compare offers with each other, and the
        // text as written for messages, so that it can be searched for in the data file.
        const Guid id = offer.GuidText("Id", &idText);
        offer.SetRecord("offer " + Quoted(idText));
        const std::string kind = offer.NonEmptyText("Kind");
        // The fields shared by all kinds are read first; each branch below adds only what its own
        // class needs.
        const TimeSpan duration = offer.Seconds("Duration");
        std::string productId = offer.NonEmptyText("ProductId");
        std::string iconTemplate = offer.NonEmptyText("IconTemplate");
        std::unique_ptr<OfferDataBase> data;
        if (kind == "SpinMasterOfferDataContainer") {
            data = std::make_unique<SpinMasterOfferData>(id, duration, std::move(productId),
                                                         NonPriceText, std::move(iconTemplate),
                                                         ReadPositive(offer, "AddMaxSpinsCount"));
        } else if (kind == "StarterKitOfferDataContainer") {
            BigInteger reward = offer.Amount("HardCurrencyReward");
            data = std::make_unique<StarterKitOfferData>(
                id, duration, std::move(productId), NonPriceText, std::move(iconTemplate),
                CurrencyValue{CurrencyKeys::Hard, std::move(reward)},
                offer.Int("UnitLevelRequired"));
        } else if (kind == "MultiplyBonusOfferDataContainer") {
            const int unitNumber = ReadPositive(offer, "UnitNumber");
            const int count = ReadPositive(offer, "Count");
            data = std::make_unique<MultiplyBonusOfferData>(id, duration, std::move(productId),
                                                            NonPriceText, std::move(iconTemplate),
                                                            unitNumber, count);
        } else {
            // The code relies on Fail not returning: past this point data would still be null and
            // would be added to the offers.
            offer.Fail("Kind", "Not implemented for type " + kind);
        }
        offer.Finish();
        // Offers differ from other records in that a repeated id is only warned about and does not
        // stop the load. The search has to come before AddOfferData, or the new offer would find
        // itself.
        if (offers.OfferDatas().end() !=
            std::find_if(offers.OfferDatas().begin(), offers.OfferDatas().end(),
                         [&id](const auto& existing) { return existing->Id() == id; })) {
            spdlog::warn(
                "{}: {}: offer {} is authored twice; the later record replaces the earlier one",
                container.Source(), offer.Pointer(), idText);
        }
        offers.AddOfferData(std::move(data));
    }
    record.Finish();
    return offers;
}

game::RateUsData DatabaseBuilder::BuildRateUs(RecordReader record) {
    // The limits match a rating of one to five stars.
    const int minStars = record.IntInRange("MinStarsForOpenUrl", 1, 5);
    std::string appUrl = record.NonEmptyText("AppUrl");
    ExpectHttps(record, "AppUrl", appUrl);
    std::vector<IntIntPair> moments;
    for (RecordReader& pair : record.Children("PlanetNumberUnitNumberShowWindow")) {
        moments.push_back(IntIntPair{ReadPositive(pair, "a"), ReadPositive(pair, "b")});
        pair.Finish();
    }
    record.Finish();
    return game::RateUsData(minStars, std::move(appUrl), std::move(moments));
}

game::MissionsData DatabaseBuilder::BuildMissions(RecordReader record) {
    const TimeSpan adsReduce = record.Seconds("AdsReduceDuration");
    std::string tutorialMissionId = record.Text("TutorialMissionId");
    // An empty text is allowed and means that there is no tutorial mission, so no reference is
    // noted. Any other id is checked once all missions are known, since this field is read before
    // the list.
    if (!tutorialMissionId.empty()) {
        references.Require(PendingReferences::Kind::Mission, tutorialMissionId,
                           record.FieldPointer("TutorialMissionId"), record.Record());
    }
    const int levelRequired = record.Int("OpenedCreatureLevelRequired");
    std::vector<std::string> pointers;
    // Array fills pointers alongside the entries, so names[i] and pointers[i] belong to the same
    // item.
    const RecordReader::Json& names = record.Array("MissionDatas", pointers);
    StringMap<std::string> seen;
    std::vector<MissionData> missions;
    for (std::size_t i = 0; i < names.size(); ++i) {
        MissionData mission = standAlone.Mission(names[i], record, pointers[i]);
        // The key is the mission's own id and not the list entry, so two different records that
        // share an id are caught as well. A failed emplace leaves the first pointer in the map,
        // and the message uses it to show where the mission was first listed.
        if (!seen.emplace(mission.Id(), pointers[i]).second) {
            record.FailAt(pointers[i], "duplicate mission " + Quoted(mission.Id()) +
                                           ": already listed at " + seen[mission.Id()]);
        }
        missions.push_back(std::move(mission));
    }
    record.Finish();
    return game::MissionsData(std::move(tutorialMissionId), levelRequired, std::move(missions),
                              adsReduce);
}

game::TutorialData DatabaseBuilder::BuildTutorial(RecordReader record) {
    const bool enabled = record.Bool("Enabled");
    StringMap<std::string> seen;
    std::vector<TutorialBranchData> branches;
    for (RecordReader& branch : record.Children("TutorialBranchDatas")) {
        std::string id;
        const Guid guid = branch.GuidText("Id", &id);
        branch.SetRecord("tutorial branch " + Quoted(id));
        // The key is the parsed GUID written out again, so one GUID spelled in two ways, for
        // example with upper-case and lower-case digits, still counts as a duplicate.
        ExpectNewId(seen, guid.ToString(), branch, "Id", "tutorial branch id");
        const int stepCount = ReadPositive(branch, "StepCount");
        std::vector<std::string> required = branch.TextArray("RequiredBranchIds");
        for (std::size_t i = 0; i < required.size(); ++i) {
            const std::string at =
                branch.FieldPointer("RequiredBranchIds") + "/" + std::to_string(i);
            Guid requiredGuid;
            // Only the success of the parse matters, and the parsed value is not used again. A
            // malformed id is reported at once as such, and not later as a branch that does not
            // exist.
            if (!Guid::TryParse(required[i], requiredGuid))
                branch.FailAt(at, Quoted(required[i]) + " is not a GUID");
            // The required branch may be listed further down, so it is noted here and looked up
            // when the whole database exists.
            references.Require(PendingReferences::Kind::TutorialBranch, required[i], at,
                               branch.Record());
        }
        branch.Finish();
        // The branch keeps its id as written in the file and not the normalized form used for the
        // duplicate check.
        branches.emplace_back(std::move(id), stepCount, std::move(required));
    }
    record.Finish();
    return game::TutorialData(enabled, std::move(branches));
}

game::AudioData DatabaseBuilder::BuildAudio(RecordReader record) {
    // The clips are matched by position and all are plain text, so this order has to follow the
    // fields of Clips; a swap would compile and play the wrong sound. Here a name only has to be
    // non-empty; whether such a clip exists is checked by DatabaseAssetCheck.
    game::AudioData::Clips clips{
        record.NonEmptyText("Music"),
        record.NonEmptyText("EggCrack"),
        record.NonEmptyText("CreaturesMerge"),
        record.NonEmptyText("WindowShow"),
        record.NonEmptyText("Buying"),
        record.NonEmptyText("ChestSlotsLoop"),
        record.NonEmptyText("RouletteSlotsLoop"),
        record.NonEmptyText("RouletteSlotStop"),
        record.NonEmptyText("RouletteCoinsReward"),
        record.NonEmptyText("ButtonClick"),
        record.NonEmptyText("Reward"),
        record.NonEmptyText("NewEra"),
    };
    record.Finish();
    return game::AudioData(std::move(clips));
}

CurrencyValue DatabaseBuilder::ReadCurrencyValue(RecordReader& record, std::string_view keyField,
                                                 std::string_view valueField) {
    std::string key = record.NonEmptyText(keyField);
    // Noted before the key is moved into the result below. The currencies are read after most
    // prices, so the key cannot be looked up yet. An amount of 0 is valid, which allows free
    // prices.
    references.Require(PendingReferences::Kind::Currency, key, record.FieldPointer(keyField),
                       record.Record());
    return CurrencyValue{std::move(key), record.NonNegativeAmount(valueField)};
}

void DatabaseBuilder::ExpectNewId(StringMap<std::string>& seen, const std::string& id,
                                  RecordReader& record, std::string_view field,
                                  std::string_view kind) {
    // The map holds each id with the pointer of its first use. An emplace that finds the id
    // already there changes nothing, so found leads to the earlier place, which the message
    // quotes. How far an id must be unique depends on the map the caller passes in.
    const auto [found, added] = seen.emplace(id, record.FieldPointer(field));
    if (!added) {
        record.Fail(field, "duplicate " + std::string(kind) + " " + Quoted(id) +
                               ": already used at " + found->second);
    }
}

void DatabaseBuilder::ExpectHttps(RecordReader& record, std::string_view field,
                                  const std::string& url) const {
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test that does not search the rest of the text. It is case-sensitive, so a scheme in
    // capitals is refused.
    if (url.rfind("https://", 0) != 0)
        record.Fail(field, "a link must be an https:// address, found " + Quoted(url));
}

}  // namespace game

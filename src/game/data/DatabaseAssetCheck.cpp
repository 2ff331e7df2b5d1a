/*
 * Compares the names used in a built Database with what Resources can supply. Two collectors walk
 * the records and return flat lists of names, each paired with a description of its record;
 * Require runs such a list through a lookup and throws at the first name not found. Check does
 * sprites first, then sound clips, then the texts of each language, so one load reports one
 * problem. The Database must be complete before this runs, since it is read through its getters.
 */
#include "game/data/DatabaseAssetCheck.h"

#include <functional>
#include <set>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/resources/Resources.h"
#include "game/data/Database.h"
#include "game/data/DatabaseLoadError.h"
#include "game/data/RecordReader.h"

namespace game {

namespace {

// One name a record uses, with the record it belongs to for the message.
struct Use {
    std::string record;
    std::string name;
};

// A sprite is checked only if it is listed here, so a record type that gains an icon needs a line
// in this function too.
std::vector<Use> SpritesUsed(const Database& database) {
    std::vector<Use> uses;
    for (const PlanetData& planet : database.PlanetsData().PlanetDatas())
        uses.push_back({"planet \"" + planet.Id() + "\"", planet.Icon()});
    for (const EraData& era : database.ErasData().EraDatas()) {
        const std::string record = "era \"" + era.Id() + "\"";
        // Pointers are gathered so that the list itself copies no strings; this works because the
        // getters return references to text held by the era.
        for (const std::string* name : {&era.NewEraBigIcon(), &era.Background(), &era.NewEraIcon(),
                                        &era.EraIconDefault(), &era.EraIconSelected()})
            uses.push_back({record, *name});
    }
    for (const UnitData& unit : database.UnitsData().UnitDatas())
        uses.push_back({"creature \"" + unit.Id() + "\"", unit.Sprite()});
    for (const CurrencyData& currency : database.CurrencyDatas().Values())
        uses.push_back({"currency \"" + currency.Key() + "\"", currency.Icon()});
    // Boosters are told apart by their enum value, so the message carries its number, such as
    // "booster 2".
    for (const BoosterTypes type : AllBoosterTypes) {
        uses.push_back({"booster " + std::to_string(static_cast<int>(type)),
                        database.BoostersData().GetBoosterData(type).Icon()});
    }
    const MarketData& market = database.MarketData();
    for (const auto& entry : market.BoosterMarketEntryDatas())
        uses.push_back({"booster pack \"" + entry.Name() + "\"", entry.Icon()});
    for (const auto& entry : market.HardCurrencyMarketEntryDatas())
        uses.push_back({"hard currency pack \"" + entry.Name() + "\"", entry.Icon()});
    uses.push_back({"hard currency ads pack", market.HardCurrencyAdsMarketEntryData().Icon()});
    for (const auto& entry : market.SoftCurrencyMarketEntryDatas())
        uses.push_back({"soft currency pack \"" + entry.Name() + "\"", entry.Icon()});
    for (const RouletteSlotData& slot : database.RouletteData().RouletteSlotDatas())
        uses.push_back({"roulette slot", slot.Icon()});
    for (const SocialNetworkData& network : database.SocialNetworksData().SocialNetworkDatas())
        uses.push_back({"social network", network.Icon()});
    return uses;
}

// Lists the values that are translation keys rather than finished text, which is why a record's
// Name is looked up in a language file.
std::vector<Use> TextKeysUsed(const Database& database) {
    std::vector<Use> uses;
    for (const PlanetData& planet : database.PlanetsData().PlanetDatas()) {
        const std::string record = "planet \"" + planet.Id() + "\"";
        uses.push_back({record, planet.Name()});
        // The four upgrades have different types, so the list type is spelled out to turn their
        // addresses into pointers to the common base; it could not be deduced.
        for (const IUpgradeDataBase* upgrade : std::initializer_list<const IUpgradeDataBase*>{
                 &planet.EggTimerUpgradeData(), &planet.EggCreatureLevelUpgradeData(),
                 &planet.CombineCreaturesRewardUpgradeData(), &planet.PiggyBankUpgradeData()}) {
            const std::string upgradeRecord = "upgrade \"" + upgrade->Id() + "\"";
            uses.push_back({upgradeRecord, upgrade->Name()});
            uses.push_back({upgradeRecord, upgrade->Description()});
        }
    }
    for (const EraData& era : database.ErasData().EraDatas())
        uses.push_back({"era \"" + era.Id() + "\"", era.Name()});
    for (const UnitData& unit : database.UnitsData().UnitDatas())
        uses.push_back({"creature \"" + unit.Id() + "\"", unit.Name()});
    const MarketData& market = database.MarketData();
    for (const auto& entry : market.BoosterMarketEntryDatas()) {
        // Here the name is itself the key being tested, so the record label stays general and
        // Require adds the key to the message.
        uses.push_back({"booster pack", entry.Name()});
        uses.push_back({"booster pack", entry.Description()});
    }
    for (const auto& entry : market.HardCurrencyMarketEntryDatas())
        uses.push_back({"hard currency pack", entry.Name()});
    uses.push_back({"hard currency ads pack", market.HardCurrencyAdsMarketEntryData().Name()});
    for (const auto& entry : market.SoftCurrencyMarketEntryDatas())
        uses.push_back({"soft currency pack", entry.Name()});
    for (const IMissionData* mission : database.MissionsData().MissionDatas())
        uses.push_back({"mission", mission->Name()});
    return uses;
}

// A field of the sound set and the clip it names.
struct SoundUse {
    std::string field;
    std::string clip;
};

std::vector<SoundUse> SoundsUsed(const IAudioData& audio) {
    return {
        {"Music", audio.Music()},
        {"EggCrack", audio.EggCrack()},
        {"CreaturesMerge", audio.CreaturesMerge()},
        {"WindowShow", audio.WindowShow()},
        {"Buying", audio.Buying()},
        {"ChestSlotsLoop", audio.ChestSlotsLoop()},
        {"RouletteSlotsLoop", audio.RouletteSlotsLoop()},
        {"RouletteSlotStop", audio.RouletteSlotStop()},
        {"RouletteCoinsReward", audio.RouletteCoinsReward()},
        {"ButtonClick", audio.ButtonClick()},
        {"Reward", audio.Reward()},
        {"NewEra", audio.NewEra()},
    };
}

// Stops at the first name for which exists returns false; an empty list passes. The place in the
// file is passed as empty text because a Use knows its record but not its position.
void Require(const std::vector<Use>& uses, const std::function<bool(const std::string&)>& exists,
             const std::string& what, const std::string& dataFile) {
    for (const Use& use : uses) {
        if (!exists(use.name)) {
            throw DatabaseLoadError(dataFile, "", use.record,
                                    what + " " + RecordReader::Quote(use.name) + " does not exist");
        }
    }
}

}  // namespace

void DatabaseAssetCheck::Check(const Database& database, engine::Resources& resources,
                               const std::string& dataFile) {
    Require(
        SpritesUsed(database), [&](const std::string& name) { return resources.HasSprite(name); },
        "the sprite", dataFile);
    // Sounds do not go through Require because the field is known here, so a missing clip can be
    // reported at its exact place, for example /AudioData/Buying.
    for (const SoundUse& sound : SoundsUsed(database.AudioData())) {
        if (!resources.Sounds().Contains(sound.clip)) {
            throw DatabaseLoadError(dataFile, "/AudioData/" + sound.field, "",
                                    "the sound clip " + RecordReader::Quote(sound.clip) +
                                        " does not exist (no resources/Sounds/*.json defines it)");
        }
    }
    // Resource paths are given without an extension; .json is added only for the messages.
    // Existence is tested before loading, so a missing language gets its own message.
    for (const std::string& language : database.LocalizationData().Languages()) {
        const std::string path = "Localization/Android/" + language;
        if (!resources.Exists(path)) {
            throw DatabaseLoadError(dataFile, "/LocalizationData", "",
                                    "the language " + RecordReader::Quote(language) +
                                        " has no text file \"" + path + ".json\"");
        }
        std::set<std::string, std::less<>> keys;
        // A file without "words", or an entry without a text "key", makes the JSON library throw.
        // That is turned into a DatabaseLoadError naming the language file instead of the data
        // file.
        try {
            for (const auto& word : resources.LoadJson(path)->at("words"))
                keys.insert(word.at("key").get<std::string>());
        } catch (const nlohmann::json::exception& error) {
            throw DatabaseLoadError(
                path + ".json", "", "",
                std::string("expected {\"words\": [{\"key\", \"text\"}]}: ") + error.what());
        }
        // Done for each language against that language's own keys, so a key present in one
        // language and absent from another is still refused.
        Require(
            TextKeysUsed(database), [&](const std::string& key) { return keys.count(key) > 0; },
            "the text key (in language " + RecordReader::Quote(language) + ")", dataFile);
    }
}

}  // namespace game

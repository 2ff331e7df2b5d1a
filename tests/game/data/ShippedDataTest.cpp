// Checks the game's authored content in resources/: that it builds, that every id, sprite and
// text key it names resolves, and the content rules the game's code relies on.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <utility>

#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The macro comes from outside this code, so the build has to define it as a string; all JSON read
// here is located below this folder.
const fs::path Resources = HATCHVERSE_RESOURCES_DIR;
// An absolute path to a system font: a machine without it fails the sprite test at its font
// assertion instead of skipping that check.
const char* const EmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A file that cannot be opened throws here with its path, and malformed JSON throws from the
// parser, so callers can take the result as complete.
Json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return Json::parse(file);
}

// Turns UTF-8 into one element per codepoint so the tests can count and compare characters. It
// does not validate its input; the texts passed in come from parsed JSON, and the parser already
// rejects invalid UTF-8.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte: a three-byte sequence keeps the low
        // four bits. For EF B8 8F the value goes 0xF, then 0x3F8, then 0xFE0F, as each following
        // byte adds six bits.
        char32_t codepoint = length == 1 ? byte : byte & (0xFF >> (length + 1));
        // The size check stops a sequence cut off at the end of the string from reading past it.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            codepoint = (codepoint << 6) |
                        (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        result.push_back(codepoint);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

// Emoji added after Unicode 13, which older phones cannot draw.
bool IsNewerThanUnicode13(char32_t c) {
    // Both ends of each range are included, so a single codepoint is written as a range with equal
    // ends.
    const std::pair<char32_t, char32_t> newer[] = {
        {0x1F6DC, 0x1F6DF}, {0x1F7F0, 0x1F7F0}, {0x1F979, 0x1F979}, {0x1F9CC, 0x1F9CC},
        {0x1FA75, 0x1FA77}, {0x1FA7B, 0x1FA7F}, {0x1FA87, 0x1FA8F}, {0x1FAA9, 0x1FAAF},
        {0x1FAB7, 0x1FABF}, {0x1FAC3, 0x1FACF}, {0x1FAD7, 0x1FAFF},
    };
    for (const auto& [first, last] : newer) {
        if (c >= first && c <= last) return true;
    }
    return false;
}

// The factor is flat up to ten purchases and then grows by one per purchase without a jump: 10
// gives 4, 11 gives 4 and 1000 gives 993.
float BoughtCountFactor(int n) { return n <= 10 ? 4.0f : static_cast<float>(n - 7); }

// Loads the shipped content once and shares it through static members, since parsing it again for
// each test would only repeat work. The tests treat this state as read-only, which keeps them
// independent of the order they run in.
class ShippedDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Ownership passes to the raw static pointer, and TearDownTestSuite gives it back by
        // deleting it. A failure to build the database surfaces here, before the first test body
        // runs.
        database = DatabaseFactory(Resources).Construct().release();
        // The iterator lists files in no specified order and does not enter subfolders. If two
        // files define one name, the definition that stays in sprites is therefore arbitrary,
        // while spriteFiles keeps both file names for the sprite test to report.
        for (const auto& entry : fs::directory_iterator(Resources / "Sprites")) {
            if (entry.path().extension() != ".json") continue;
            const Json file = ReadJson(entry.path());
            for (const auto& [name, definition] : file.at("sprites").items()) {
                spriteFiles[name].push_back(entry.path().filename().string());
                sprites[name] = definition;
            }
        }
        // The database's language list decides which files are read, so a listed language without
        // its JSON file makes ReadJson throw and the suite setup fail.
        for (const std::string& code : database->LocalizationData().Languages()) {
            const Json file = ReadJson(Resources / "Localization" / "Android" / (code + ".json"));
            std::map<std::string, std::string>& words = languages[code];
            for (const Json& word : file.at("words")) {
                const std::string key = word.at("key").get<std::string>();
                // emplace keeps the first text of a key and reports a second one through its flag.
                // The repeat is stored as, for example, "en:" followed by the key, and the
                // language test fails on it later.
                if (!words.emplace(key, word.at("text").get<std::string>()).second)
                    repeatedKeys.insert(code + ":" + key);
            }
        }
    }
    static void TearDownTestSuite() { delete database; }

    // The creature counts of the eras on the longest chain from `eraId`.
    static int LongestChain(const std::string& eraId) {
        // Recursion ends at eras without a next era, so this needs era chains free of cycles. With
        // 8 creatures here and two next eras of 10 and 12 that end there, the result is 8 + 12 =
        // 20, because only the longer branch counts.
        const EraData& era = database->ErasData().GetEraData(eraId);
        int longest = 0;
        for (const std::string& next : era.NextEraIds())
            longest = std::max(longest, LongestChain(next));
        return static_cast<int>(era.UnitDataIds().size()) + longest;
    }

    // Owned by the fixture from SetUpTestSuite to TearDownTestSuite; it is null before that and
    // must not be used after it.
    static Database* database;
    static std::map<std::string, Json> sprites;
    // Sprite name to the files that define it; a list longer than one entry means a duplicate
    // definition.
    static std::map<std::string, std::vector<std::string>> spriteFiles;
    // Language code to that language's texts, each stored under its key.
    static std::map<std::string, std::map<std::string, std::string>> languages;
    static std::set<std::string> repeatedKeys;
};

Database* ShippedDataTest::database = nullptr;
std::map<std::string, Json> ShippedDataTest::sprites;
std::map<std::string, std::vector<std::string>> ShippedDataTest::spriteFiles;
std::map<std::string, std::map<std::string, std::string>> ShippedDataTest::languages;
std::set<std::string> ShippedDataTest::repeatedKeys;

// Walks the eras of each planet depth first from its start era, recording the owner of each era
// and creature. The two maps outlive the planet loop, which is how sharing between planets and
// leftovers on no chain are found.
TEST_F(ShippedDataTest, PlanetsHaveEraChainsWithABranchAndAFinalEra) {
    const auto& planets = database->PlanetsData().PlanetDatas();
    ASSERT_GE(planets.size(), 4u);
    std::map<std::string, std::string> planetOfEra;
    std::map<std::string, std::string> eraOfUnit;
    for (const PlanetData& planet : planets) {
        std::vector<std::string> stack{planet.StartEraId()};
        std::vector<std::string> path;  // eras on the way from the start, to find cycles
        bool hasFinalEra = false;
        // A std::function gives the lambda a name it can call itself by. It returns void because
        // the ASSERT inside needs that; a failed ASSERT leaves only the current visit, which also
        // stops the recursion when a chain loops.
        std::function<void(const std::string&)> visit = [&](const std::string& eraId) {
            ASSERT_EQ(std::count(path.begin(), path.end(), eraId), 0)
                << planet.Id() << " loops at " << eraId;
            // An era already seen keeps its first owner. Reaching it again from the same planet,
            // where branches rejoin, passes, while reaching it from another planet fails the
            // comparison.
            const auto [owner, added] = planetOfEra.emplace(eraId, planet.Id());
            EXPECT_EQ(owner->second, planet.Id()) << eraId << " is on two planets";
            const EraData& era = database->ErasData().GetEraData(eraId);
            const std::size_t creatures = era.UnitDataIds().size();
            EXPECT_TRUE(creatures >= 8 && creatures <= 12)
                << eraId << " has " << creatures << " creatures";
            // Creatures are recorded only on the first visit, otherwise an era reached through two
            // branches would report its own creatures as duplicates.
            if (added) {
                for (const std::string& unitId : era.UnitDataIds()) {
                    const auto [unitOwner, unitAdded] = eraOfUnit.emplace(unitId, eraId);
                    EXPECT_TRUE(unitAdded)
                        << unitId << " is in " << unitOwner->second << " and " << eraId;
                }
            }
            // One era without a successor anywhere on the planet is enough; the flag stays true
            // once set.
            hasFinalEra = hasFinalEra || era.NextEraIds().empty();
            path.push_back(eraId);
            // The path holds only the ancestors of the era being visited. Removing the era after
            // its successors are done lets two branches meet in one era without being taken for a
            // loop.
            for (const std::string& next : era.NextEraIds()) visit(next);
            path.pop_back();
        };
        visit(planet.StartEraId());
        EXPECT_TRUE(hasFinalEra) << planet.Id() << " has no final era";

        // The planet's creature count follows the first next era of each era; it needs two eras.
        const EraData& start = database->ErasData().GetEraData(planet.StartEraId());
        EXPECT_FALSE(start.NextEraIds().empty()) << planet.Id() << " has a single era";
    }
    const auto& firstChainStart = planets[0].StartEraId();
    bool branches = false;
    for (const auto& [eraId, planetId] : planetOfEra) {
        // Any era of the first planet may be the branch point, not just its start era; other
        // planets are free to have none.
        if (planetId == planets[0].Id())
            branches = branches || database->ErasData().GetEraData(eraId).NextEraIds().size() >= 2;
    }
    EXPECT_TRUE(branches) << "the first planet (from " << firstChainStart
                          << ") needs a branch point";

    // Eras left out of the map were not reached from any start era, so a wrong or missing next era
    // id shows up here.
    for (const EraData& era : database->ErasData().EraDatas()) {
        EXPECT_TRUE(planetOfEra.count(era.Id())) << era.Id() << " is on no planet's chain";
    }
    // Creatures were recorded only through visited eras, so this also catches those whose era is
    // not on any chain.
    for (const UnitData& unit : database->UnitsData().UnitDatas()) {
        EXPECT_TRUE(eraOfUnit.count(unit.Id())) << unit.Id() << " is in no era";
    }
}

TEST_F(ShippedDataTest, CreatureIndicesStayWithinTheFloatLimits) {
    // Prices use 2.79^i and incomes 2^i in single precision; both must stay finite for the
    // highest global index of every chain, even after a thousand purchases of one creature.
    for (const PlanetData& planet : database->PlanetsData().PlanetDatas()) {
        // Global indices start at zero and run on through the eras, so a chain of 40 creatures
        // ends at index 39.
        const int highestIndex = LongestChain(planet.StartEraId()) - 1;
        // Overflow gives infinity, which isfinite catches. The factor for 1000 purchases is 993;
        // with a planet increase modificator of 1, index 79 still fits in a float and index 80
        // does not, well before the power alone overflows at 87.
        const float price = std::pow(2.79f, static_cast<float>(highestIndex)) *
                            (BoughtCountFactor(1000) * planet.UnitBuyPriceIncreaseModificator());
        EXPECT_TRUE(std::isfinite(price)) << planet.Id() << " index " << highestIndex;
        // Powers of two stay finite up to index 127, so the price is normally the tighter limit on
        // chain length.
        EXPECT_TRUE(std::isfinite(std::pow(2.0f, static_cast<float>(highestIndex)))) << planet.Id();
        EXPECT_GT(planet.UnitPriceModificator(), BigInteger(0)) << planet.Id();
        EXPECT_GT(planet.UnitIncomeModificator(), BigInteger(0)) << planet.Id();
    }
    EXPECT_EQ(database->PlanetsData().PlanetDatas()[0].Price().Value, BigInteger(0))
        << "the first planet is free";
}

TEST_F(ShippedDataTest, UpgradeLevelsImproveStepByStep) {
    for (const PlanetData& planet : database->PlanetsData().PlanetDatas()) {
        // Starting from the default interval makes the first level beat the planet without
        // upgrades too. The comparison is strict: with a default of 60, levels 50 and 40 pass, but
        // 50 and 50 fail.
        int previousTime = planet.DefaultEggTimerInterval();
        for (const auto& level : planet.EggTimerUpgradeData().UpgradeLevels()) {
            EXPECT_LT(level.TargetTime(), previousTime) << planet.Id();
            previousTime = level.TargetTime();
        }
        const std::size_t firstEraSize =
            database->ErasData().GetEraData(planet.StartEraId()).UnitDataIds().size();
        // Starting at zero requires the first target to be at least 1. Targets must also stay
        // below the first era's size, so an era of 8 creatures allows at most 7.
        int previousLevel = 0;
        for (const auto& level : planet.EggCreatureLevelUpgradeData().UpgradeLevels()) {
            EXPECT_GT(level.TargetLevel(), previousLevel) << planet.Id();
            EXPECT_LT(static_cast<std::size_t>(level.TargetLevel()), firstEraSize)
                << planet.Id() << ": eggs hatch in the first era";
            previousLevel = level.TargetLevel();
        }
        // There is no default to compare with, so a very large start value lets the first level
        // pass; later levels must each need fewer combines.
        int previousCount = 1 << 30;
        for (const auto& level : planet.CombineCreaturesRewardUpgradeData().UpgradeLevels()) {
            EXPECT_LT(level.TargetCombinesCount(), previousCount) << planet.Id();
            previousCount = level.TargetCombinesCount();
        }
        // Zero as the start means the first level needs a positive time, and each later one must
        // be longer.
        int previousHours = 0;
        for (const auto& level : planet.PiggyBankUpgradeData().UpgradeLevels()) {
            EXPECT_GT(level.Time(), previousHours) << planet.Id();
            previousHours = level.Time();
        }
    }
}

TEST_F(ShippedDataTest, RewardTablesFitWhereTheyAreUsed) {
    const RouletteData& roulette = database->RouletteData();
    // These two ids are looked up by name, so renaming a slot in the data fails here. The ASSERTs
    // come first because the check after them dereferences the slot and reads its first reward.
    for (const char* id : {"Creature_low", "Creature_high"}) {
        const RouletteSlotData* slot = roulette.GetRouletteSlotData(id);
        ASSERT_NE(slot, nullptr) << id;
        ASSERT_FALSE(slot->RouletteSlotRewardDatas().empty()) << id;
        EXPECT_NE(dynamic_cast<const CreaturePossibleReward*>(
                      slot->RouletteSlotRewardDatas()[0].PossibleReward.get()),
                  nullptr)
            << id << " must pay a creature first";
    }
    int spinSymbols = 0;
    std::set<std::string> slotIds;
    for (const RouletteSlotData& slot : roulette.RouletteSlotDatas()) {
        EXPECT_TRUE(slotIds.insert(slot.Id()).second) << slot.Id();
        EXPECT_GE(slot.Chances().size(), 3u) << slot.Id();
        for (const RouletteSlotRewardData& entry : slot.RouletteSlotRewardDatas()) {
            const PossibleRewardBase* reward = entry.PossibleReward.get();
            // A dynamic_cast to a pointer gives null for a different kind, so the condition
            // accepts exactly these three kinds and their subclasses. A new reward kind in the
            // data fails until it is added here.
            EXPECT_TRUE(dynamic_cast<const CurrencyPossibleReward*>(reward) ||
                        dynamic_cast<const IncomeDependsPossibleReward*>(reward) ||
                        dynamic_cast<const CreaturePossibleReward*>(reward))
                << slot.Id() << " pays a " << reward->KindName()
                << ", which the roulette cannot grant";
        }
        // Only the first reward decides whether a slot counts as a spin symbol. An empty slot, or
        // one that starts with another kind of reward, gives null and is not counted.
        const auto* first = slot.RouletteSlotRewardDatas().empty()
                                ? nullptr
                                : dynamic_cast<const CurrencyPossibleReward*>(
                                      slot.RouletteSlotRewardDatas()[0].PossibleReward.get());
        if (first != nullptr && first->Value().Currency == "Spin") ++spinSymbols;
    }
    EXPECT_GE(roulette.RouletteSlotDatas().size(), 2u);
    // Having no such slot is allowed; two or more are not.
    EXPECT_LE(spinSymbols, 1);

    for (const IMissionData* mission : database->MissionsData().MissionDatas()) {
        // A mission may have no reward table at all, which shows as a null pointer and is skipped.
        if (!mission->PossibleRewards()) continue;
        for (const PossibleRewardPtr& reward : *mission->PossibleRewards()) {
            const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(reward.get());
            // Stricter than the roulette check: a currency reward must be Soft or Hard, so Spin
            // fails here, while random creatures are accepted.
            EXPECT_TRUE((currency && (currency->Value().Currency == "Soft" ||
                                      currency->Value().Currency == "Hard")) ||
                        dynamic_cast<const CreaturePossibleReward*>(reward.get()) ||
                        dynamic_cast<const RandomCreaturePossibleReward*>(reward.get()))
                << mission->Id() << " pays a " << reward->KindName()
                << ", which the mission windows cannot show";
        }
    }
    ASSERT_NE(database->MissionsData().TutorialMission(), nullptr);
    // Zero is rejected too; the offset has to be at least one level below.
    EXPECT_LT(database->UnitsData().BonusEvolutionData().MaxLevelOffset(), 0)
        << "a bonus evolution of the best creature could run past the planet's last one";
    for (const auto* table : {&database->FlyingChestData().PossibleRewards(),
                              &database->InterstitionData().PossibleRewards()}) {
        // Only the sum of the chances is checked, so they need not add up to 1 and single entries
        // may be zero. An empty table fails because its total stays 0.
        float total = 0;
        for (const PossibleRewardChance& entry : *table) total += entry.Chance;
        EXPECT_GT(total, 0);
    }
}

TEST_F(ShippedDataTest, CurrenciesOffersShopAndTutorialsAreComplete) {
    const CurrencyDatas& currencies = database->CurrencyDatas();
    for (const char* key : {"Soft", "Hard", "Spin"})
        EXPECT_TRUE(currencies.ContainsCurrencyData(key)) << key;
    const CurrencyData& spin = currencies.GetCurrencyData("Spin");
    EXPECT_TRUE(spin.IsAutoRecoverable() && spin.IsLimited())
        << "spins refill by themselves up to a cap";

    const OffersData& offers = database->OffersData();
    // These two ids must match letter for letter, whereas the multiply bonus offer below only
    // needs some id.
    EXPECT_EQ(offers.GetOfferData<SpinMasterOfferData>().ProductId(), "spinmaster");
    EXPECT_EQ(offers.GetOfferData<StarterKitOfferData>().ProductId(), "starterkit");
    EXPECT_FALSE(offers.GetOfferData<MultiplyBonusOfferData>().ProductId().empty());

    std::set<std::string> products;
    for (const auto& pack : database->MarketData().HardCurrencyMarketEntryDatas()) {
        // insert reports false for an id already present, so two packs sharing one product id
        // fail.
        EXPECT_TRUE(products.insert(pack.ProductId()).second) << pack.ProductId();
    }
    EXPECT_FALSE(products.empty());
    // The set collapses repeated types, so selling one booster in several entries counts once and
    // four different types are required.
    std::set<BoosterTypes> boosters;
    for (const auto& entry : database->MarketData().BoosterMarketEntryDatas())
        boosters.insert(entry.Type());
    EXPECT_EQ(boosters.size(), 4u) << "the market sells every booster";

    // The tutorial's code knows its branches by these ids.
    const std::map<std::string, int> fixedBranches = {{"90436e92-80ce-4914-81a3-d757144e6d9a", 1},
                                                      {"1f62b64a-c63e-4b76-969c-888345fb4695", 1},
                                                      {"d2185515-b345-45b5-a2e2-3134847dfda9", 2},
                                                      {"846be2dc-69ac-4945-a80b-3bd7ba2807b8", 1},
                                                      {"a16178ac-d3e7-42cb-8419-fa9ef58bb448", 1}};
    std::map<std::string, int> authored;
    for (const TutorialBranchData& branch : database->TutorialData().TutorialBranchDatas()) {
        // Parsing and printing the id puts it in the one form that ToString writes, so the
        // spelling in the data does not affect the comparison with the keys above.
        authored[Guid::Parse(branch.Id()).ToString()] = branch.StepCount();
    }
    // Comparing whole maps catches a missing branch, an extra branch and a changed step count at
    // once.
    EXPECT_EQ(authored, fixedBranches);
    EXPECT_TRUE(database->TutorialData().Enabled());
}

// Collects the sprite names used by the data, checks them against the loaded definitions, and then
// checks each emoji definition, used or not, against the font.
TEST_F(ShippedDataTest, EverySpriteTheDataNamesIsDefinedOnceAndDrawable) {
    std::set<std::string> used{"Egg", "Box", "FlyingChest"};  // named by the field views
    for (const PlanetData& planet : database->PlanetsData().PlanetDatas())
        used.insert(planet.Icon());
    for (const EraData& era : database->ErasData().EraDatas()) {
        used.insert({era.NewEraBigIcon(), era.Background(), era.NewEraIcon(), era.EraIconDefault(),
                     era.EraIconSelected()});
    }
    std::map<std::string, std::string> creatureOfEmoji;
    for (const UnitData& unit : database->UnitsData().UnitDatas()) {
        used.insert(unit.Sprite());
        // find is used because operator[] would insert an empty sprite under a missing name, and
        // the check for undefined sprites further down would then pass wrongly.
        const auto found = sprites.find(unit.Sprite());
        if (found == sprites.end() || !found->second.contains("emoji")) {
            ADD_FAILURE() << unit.Id() << " needs an emoji sprite";
            continue;
        }
        std::string emoji = found->second["emoji"].get<std::string>();
        // These three bytes are the emoji selector U+FE0F. Cutting the text from there makes an
        // emoji with the selector equal to the same one without it, so two creatures cannot differ
        // by the selector alone.
        if (const auto selector = emoji.find("\xEF\xB8\x8F"); selector != std::string::npos)
            emoji.erase(selector);
        // Uniqueness applies to creatures only; a currency or a shop entry may share an emoji with
        // one of them.
        const auto [other, added] = creatureOfEmoji.emplace(emoji, unit.Id());
        EXPECT_TRUE(added) << unit.Id() << " looks like " << other->second;
    }
    for (const CurrencyData& currency : database->CurrencyDatas().Values())
        used.insert(currency.Icon());
    for (const BoosterTypes type : AllBoosterTypes)
        used.insert(database->BoostersData().GetBoosterData(type).Icon());
    const MarketData& market = database->MarketData();
    for (const auto& entry : market.BoosterMarketEntryDatas()) used.insert(entry.Icon());
    for (const auto& entry : market.HardCurrencyMarketEntryDatas()) used.insert(entry.Icon());
    used.insert(market.HardCurrencyAdsMarketEntryData().Icon());
    for (const auto& entry : market.SoftCurrencyMarketEntryDatas()) used.insert(entry.Icon());
    for (const RouletteSlotData& slot : database->RouletteData().RouletteSlotDatas())
        used.insert(slot.Icon());
    for (const SocialNetworkData& network : database->SocialNetworksData().SocialNetworkDatas())
        used.insert(network.Icon());

    for (const std::string& name : used)
        EXPECT_TRUE(sprites.count(name)) << "sprite \"" << name << "\" is not defined";
    for (const auto& [name, files] : spriteFiles)
        EXPECT_EQ(files.size(), 1u) << name << " is defined more than once";

    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // Used purely as a scope guard: the pointer only has to be non-null, because unique_ptr skips
    // its deleter for null, and the deleter ignores it. It is declared before the font so that the
    // font is closed before TTF_Quit runs.
    const std::unique_ptr<void, void (*)(void*)> ttf(&sprites, [](void*) { TTF_Quit(); });
    const std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(EmojiFont, 109),
                                                              TTF_CloseFont);
    ASSERT_NE(font, nullptr) << EmojiFont << ": " << TTF_GetError();
    // Shapes and pictures are built by the engine's own check of every shipped sprite.
    for (const auto& [name, definition] : sprites) {
        if (definition.contains("emoji")) {
            const std::u32string codepoints = DecodeUtf8(definition["emoji"].get<std::string>());
            // Accepts one codepoint, alone or followed by U+FE0F. Flags, skin tones and joined
            // sequences have more codepoints or a different second one and are refused.
            const bool single =
                codepoints.size() == 1 || (codepoints.size() == 2 && codepoints[1] == 0xFE0F);
            if (!single) {
                ADD_FAILURE() << name << " must be one emoji, optionally with its emoji selector";
                continue;
            }
            EXPECT_GE(codepoints[0], 0xA9u) << name << " is not an emoji";
            EXPECT_FALSE(IsNewerThanUnicode13(codepoints[0]))
                << name << " is newer than Unicode 13";
            // The function returns the glyph's index, with 0 meaning that the font has no glyph
            // for the codepoint.
            EXPECT_NE(TTF_GlyphIsProvided32(font.get(), codepoints[0]), 0)
                << name << " is not in Noto Color Emoji";
        }
    }
}

TEST_F(ShippedDataTest, EveryTextKeyTheDataUsesIsInEveryLanguage) {
    std::set<std::string> keys;
    for (const PlanetData& planet : database->PlanetsData().PlanetDatas()) {
        keys.insert(planet.Name());
        // The list names the base type explicitly because the pointers have different types, from
        // which no common element type could be deduced.
        for (const IUpgradeDataBase* upgrade : std::initializer_list<const IUpgradeDataBase*>{
                 &planet.EggTimerUpgradeData(), &planet.EggCreatureLevelUpgradeData(),
                 &planet.CombineCreaturesRewardUpgradeData(), &planet.PiggyBankUpgradeData()}) {
            keys.insert({upgrade->Name(), upgrade->Description()});
        }
    }
    for (const EraData& era : database->ErasData().EraDatas()) keys.insert(era.Name());
    for (const UnitData& unit : database->UnitsData().UnitDatas()) keys.insert(unit.Name());
    const MarketData& market = database->MarketData();
    for (const auto& entry : market.BoosterMarketEntryDatas())
        keys.insert({entry.Name(), entry.Description()});
    for (const auto& entry : market.HardCurrencyMarketEntryDatas()) keys.insert(entry.Name());
    keys.insert(market.HardCurrencyAdsMarketEntryData().Name());
    for (const auto& entry : market.SoftCurrencyMarketEntryDatas()) keys.insert(entry.Name());
    for (const IMissionData* mission : database->MissionsData().MissionDatas())
        keys.insert(mission->Name());

    // The message operands are evaluated only when the check fails, and then the set has an
    // element, so dereferencing begin() is valid there.
    EXPECT_TRUE(repeatedKeys.empty()) << *repeatedKeys.begin() << " is written twice";
    EXPECT_EQ(database->LocalizationData().DefaultLanguage(), "en");
    // Devices report the bare language; regional texts are reached through their pairs.
    const std::pair<const char*, const char*> deviceLanguages[] = {
        {"en", "en"}, {"ru", "ru"},    {"be", "ru"},    {"de", "de"},
        {"ja", "ja"}, {"pt", "pt-BR"}, {"zh", "zh-CN"}, {"sw", "en"}};
    // The pairs pin the mapping: "pt" must lead to "pt-BR", "be" to Russian, and "sw" to English,
    // the default language.
    for (const auto& [device, shipped] : deviceLanguages) {
        EXPECT_EQ(database->LocalizationData().GetLanguage(device), shipped) << device;
    }
    const std::regex placeholder("\\{[0-9]+\\}");
    // A multiset ignores order but keeps counts, because translations may reorder words. "{0} of
    // {1}" matches "{1}: {0}", while using {0} twice does not match using it once.
    const auto placeholders = [&placeholder](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
        return found;
    };
    const auto& english = languages.at("en");
    for (const auto& [code, words] : languages) {
        for (const std::string& key : keys)
            EXPECT_TRUE(words.count(key)) << code << " has no text for " << key;
        for (const auto& [key, text] : words) {
            EXPECT_FALSE(text.empty()) << code << ": " << key;
            // Fatal because english.at(key) on the next line would throw for a missing key; it
            // ends the whole test, including the Russian check below.
            ASSERT_TRUE(english.count(key)) << code << " has " << key << ", English does not";
            EXPECT_EQ(placeholders(text), placeholders(english.at(key))) << code << ": " << key;
        }
        // Each key of this language was just found in English, so equal sizes mean that both have
        // exactly the same keys.
        EXPECT_EQ(words.size(), english.size()) << code << " misses texts that English has";
    }
    // Russian texts are written in Cyrillic, not transliterated (a text of figures and signs
    // alone, such as "+{0}%", has no letters to write).
    for (const auto& [key, text] : languages.at("ru")) {
        // Placeholders go first and then ASCII characters that are not letters: "+{0}%" becomes
        // "+%" and then nothing, which passes. The limit of 0x80 also keeps isalpha within the
        // values it accepts.
        std::u32string letters = DecodeUtf8(std::regex_replace(text, placeholder, ""));
        std::erase_if(letters,
                      [](char32_t c) { return c < 0x80 && !std::isalpha(static_cast<int>(c)); });
        // One Cyrillic character is enough, so a Russian text may contain a Latin name, but a text
        // whose only letters are Latin fails.
        const bool cyrillic = std::any_of(letters.begin(), letters.end(),
                                          [](char32_t c) { return c >= 0x400 && c <= 0x4FF; });
        EXPECT_TRUE(letters.empty() || cyrillic) << key << ": " << text;
    }
}

}  // namespace
}  // namespace game
